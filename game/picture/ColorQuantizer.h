#pragma once
// Reduces an opaque image to a few colours by k-means in CIELAB: similar shades (as the eye sees
// them) share one colour. White is always one of the colours and never moves, so light backgrounds
// stay white cells that need no painting. Deterministic: the same image always gives the same result.
#include "game/picture/PixelImage.h"

namespace hueworks {

class ColorQuantizer {
public:
    // Every pixel replaced by its group's colour; at most `colours` distinct colours, white counted.
    static PixelImage quantize(const PixelImage& opaque, int colours);
};

}  // namespace hueworks
