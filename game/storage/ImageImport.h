#pragma once
// An image file becoming a picture of My Pictures: read and decode it (any common format), convert
// it with the player's settings, check it by the picture rules, and save it. Each step reports what
// went wrong in words a player can read. Everything here may run on a worker thread except add().
#include <functional>
#include <optional>
#include <string>

#include "game/picture/ImageToPicture.h"

namespace hueworks {

// What the conversion will ask of an image, so that a big one is reduced while it is read.
struct ImageNeeds {
    int grid = ImportSettings::kMaxGrid;  // the largest grid the image will be converted at
    std::function<bool()> stop;           // asked while the file is decoded: true gives up (a quit)
};

class ImageImport {
public:
    // The source is read at this many times the picture's size, reduced by area averaging while it is
    // read: the conversion's own resizes (to the picture, inside a frame, for the colour advice) then
    // see the cells' colours a rounding step from those of the full-size image.
    static constexpr int kDetail = 4;

    // The file's pixels (rows top to bottom), reduced to what the needs ask for, or nullopt with the
    // reason (one sentence a player can read) in error.
    static std::optional<PixelImage> readImage(const std::string& path, std::string& error,
                                               const ImageNeeds& needs = {});
    // The converted picture, or an empty one with the reason in error.
    static PixelImage convert(const PixelImage& source, const ImportSettings& settings, std::string& error);
    // Saves a converted picture into My Pictures; its name, or "" with the reason in error.
    static std::string add(const PixelImage& picture, std::string& error);
    // All three: the new picture's name, or "" with the reason in error.
    static std::string importFile(const std::string& path, const ImportSettings& settings, std::string& error,
                                  const std::function<bool()>& stop = {});
};

}  // namespace hueworks
