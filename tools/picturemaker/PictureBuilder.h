#pragma once
// Builds one picture of the list from its source: an emoji image from the input folder, a stack
// of them, a letter from the font, a Vuvaruv monster or a built-in pixel-art table.
#include <optional>
#include <string>

#include "tools/picturemaker/PictureList.h"

namespace hueworks::picturemaker {

struct BuildInputs {
    std::string emojiFolder;  // holds CODE.png source images
    std::string fontPath;     // the font the letters are drawn from
};

class PictureBuilder {
  public:
    explicit PictureBuilder(BuildInputs inputs) : inputs_(std::move(inputs)) {}
    // The finished picture, or nullopt with the reason in error.
    std::optional<PixelImage> build(const PictureEntry& entry, std::string& error) const;

  private:
    std::optional<PixelImage> loadEmoji(const std::string& code, std::string& error) const;
    std::optional<PixelImage> stack(const std::string& layers, std::string& error) const;

    BuildInputs inputs_;
};

// Area-average resize of an RGBA image (alpha-weighted), used for the layers of a stack.
PixelImage resampleArea(const PixelImage& src, int width, int height);

}  // namespace hueworks::picturemaker
