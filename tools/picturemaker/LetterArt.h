#pragma once
// Letters and digits for the Alphabet pictures, drawn from a font through FreeType: a two-tone
// fill, a dark outline, a soft shadow and, on large pictures, polka dots.
#include <optional>
#include <string>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

class LetterArt {
public:
    static std::optional<PixelImage> draw(const std::string& fontPath, const std::string& glyph, int width,
                                          int height, const ConvertOptions& options, std::string& error);
    // The glyph as a coverage mask (1 = ink) at the given pixel height; empty on failure.
    static std::optional<PixelImage> rasterize(const std::string& fontPath, char32_t code, int pixelHeight,
                                               std::string& error);
};

}  // namespace hueworks::picturemaker
