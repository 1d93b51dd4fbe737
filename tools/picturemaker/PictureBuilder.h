#pragma once
// Builds one picture of the list from its source: vector art (a single SVG, an icon of the icon
// set, a stack of SVGs or a scene), a letter from the font, a Vuvaruv monster, a drawn dinosaur or
// a built-in pixel-art table.
#include <map>
#include <optional>
#include <string>

#include "tools/picturemaker/EmojiFont.h"
#include "tools/picturemaker/PictureList.h"
#include "tools/picturemaker/SceneComposer.h"
#include "tools/picturemaker/VectorArt.h"

namespace hueworks::picturemaker {

struct BuildInputs {
    VectorArtInputs art;
    std::string fontPath;                 // the font the letters are drawn from
    std::string emojiFontPath;            // the colour emoji font of emoji: sources
    std::map<std::string, Scene> scenes;  // by name, for scene:NAME sources
};

class PictureBuilder {
public:
    explicit PictureBuilder(BuildInputs inputs);
    // The finished picture, or nullopt with the reason in error.
    std::optional<PixelImage> build(const PictureEntry& entry, std::string& error) const;

private:
    // Sources drawn straight at the picture's size (pixel art of their own).
    std::optional<PixelImage> drawPixelArt(const std::string& source, int width, int height,
                                           const ConvertOptions& options, std::string& error) const;
    std::optional<PixelImage> composeScene(const Scene& scene, int width, int height,
                                           std::string& error) const;
    ArtPainter painter(double pixelsPerCell) const;

    BuildInputs inputs_;
    VectorArt art_;
    EmojiFont emoji_;
};

}  // namespace hueworks::picturemaker
