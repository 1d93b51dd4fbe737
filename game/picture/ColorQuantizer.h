#pragma once
// Reduces an opaque image to a few colours of the 11-level grid by k-means in CIELAB: similar shades
// (as the eye sees them) share one colour. White is always entry 0 and takes every pixel the game would
// see as white, so light backgrounds stay white cells that need no painting. Centres that would snap to
// the same grid colour are moved apart (the next nearest free grid colour), so asking for K colours
// gives K whenever the image has that many. Deterministic: the same image always gives the same result.
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

struct QuantizedImage {
    std::vector<Color32> palette;  // grid colours, all different, entry 0 white; none without pixels
    std::vector<int> labels;       // each pixel's palette entry, in the image's pixel order
};

class ColorQuantizer {
public:
    // At most `colours` entries, white counted.
    static QuantizedImage quantize(const PixelImage& opaque, int colours);
    // Each entry but white moved to the grid colour nearest the middle of its cells (kept apart as above),
    // after the labels changed; the labels stay.
    static void refitPalette(QuantizedImage& image, const PixelImage& cells);
    // The mean colour error (CIELAB distance) with 2, 3, ... maxColours colours: entry i is i + 2 colours.
    static std::vector<float> errorByCount(const PixelImage& opaque, int maxColours);
    // Where one more colour stops lowering the error much, between minColours and maxColours.
    static int recommendedColours(const PixelImage& opaque, int minColours, int maxColours);
};

}  // namespace hueworks
