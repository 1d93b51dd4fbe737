#pragma once
// Vector art drawn into an RGBA image through librsvg: the document's view box is fitted into the
// requested size (aspect kept, centred), straight (not premultiplied) alpha. The document is read
// from memory with no base location, so it can reach no other file.
#include <optional>
#include <string>

#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

class SvgRaster {
public:
    static std::optional<PixelImage> render(const std::string& svgText, int width, int height,
                                            std::string& error);
    // Width over height of the document's view box (or its intrinsic size); 1 when it has neither.
    static double aspect(const std::string& svgText);
};

}  // namespace hueworks::picturemaker
