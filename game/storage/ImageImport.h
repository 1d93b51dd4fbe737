#pragma once
// An image file becoming a picture of My Pictures: read and decode it (any common format), convert
// it with the player's settings, check it by the picture rules, and save it. Each step reports what
// went wrong in words a player can read. Everything here may run on a worker thread except add().
#include <optional>
#include <string>

#include "game/picture/ImageToPicture.h"

namespace hueworks {

class ImageImport {
public:
    // The file's pixels (rows top to bottom), or nullopt with the reason in error.
    static std::optional<PixelImage> readImage(const std::string& path, std::string& error);
    // The converted picture, or an empty one with the reason in error.
    static PixelImage convert(const PixelImage& source, const ImportSettings& settings, std::string& error);
    // Saves a converted picture into My Pictures; its name, or "" with the reason in error.
    static std::string add(const PixelImage& picture, std::string& error);
    // All three: the new picture's name, or "" with the reason in error.
    static std::string importFile(const std::string& path, const ImportSettings& settings,
                                  std::string& error);
};

}  // namespace hueworks
