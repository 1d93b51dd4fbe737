#pragma once
// Turns a source image (any size, with transparency) into a shipped picture: composite on white,
// a small palette of grid colours, a crisp majority-vote downscale, a one-pixel white margin.
#include "game/picture/PixelImage.h"

namespace hueworks::picturemaker {

struct ConvertOptions {
    int width = 32;      // picture width, margin included
    int height = 0;      // 0: square
    int maxColors = 16;  // besides white
    bool mirror = false;
    int hueShift = 0;             // degrees, applied to the source before snapping
    Color32 background = kWhite;  // what transparent source pixels become
    bool outline = false;         // darken the rim of every shape against white (flat shapes gain depth)
};

class PictureConverter {
public:
    static PixelImage convert(const PixelImage& source, const ConvertOptions& options);
    // Majority vote of palette colours over each target pixel's source box; white counts a little
    // less so that thin dark lines survive the scale-down.
    static PixelImage downscale(const PixelImage& palettized, int width, int height);
    // Snaps every pixel to the grid, forces alpha 255 and paints a white frame one pixel wide.
    static PixelImage finish(const PixelImage& picture);
    // Every coloured pixel next to white or the background (or the margin) becomes a darker shade.
    static PixelImage darkenRims(const PixelImage& picture, Color32 background = kWhite);
};

Color32 rotateHue(Color32 c, int degrees);

}  // namespace hueworks::picturemaker
