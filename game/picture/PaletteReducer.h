#pragma once
// Reduces an opaque image to a few grid colours: every pixel is snapped to the 11-level grid,
// then the cheapest pair (fewest pixels times colour distance) is merged until the limit holds.
// Anti-aliasing shades merge into their neighbours while small distinct details (eyes) survive.
#include <map>

#include "game/picture/PixelImage.h"

namespace hueworks {

struct ColorKey {
    std::uint32_t value;
    explicit ColorKey(Color32 c) : value((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b) {}
    friend bool operator<(ColorKey a, ColorKey b) { return a.value < b.value; }
};

class PaletteReducer {
public:
    // maxColors counts every colour but white, which is never merged away.
    static PixelImage reduce(const PixelImage& opaque, int maxColors);
    // Colour → representative after merging, for every snapped colour of the image.
    static std::map<ColorKey, Color32> mapping(const PixelImage& opaque, int maxColors);
};

}  // namespace hueworks
