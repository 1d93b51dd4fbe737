#pragma once
// Turns any image (a photo, a drawing, pixel art) into a picture to colour: transparency onto white,
// scaled so its long side is the grid size, its colours grouped in CIELAB, then brought to the
// picture rules (grid colours, opaque, white top-right pixel) and checked by them.
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

struct ImportSettings {
    static constexpr int kMinGrid = 16, kMaxGrid = 256, kDefaultGrid = 48;
    static constexpr int kMinColours = 2, kMaxColours = 24, kDefaultColours = 12;  // white counted

    int grid = kDefaultGrid;        // cells along the long side
    int colours = kDefaultColours;  // palette entries, white included

    ImportSettings clamped() const;
    friend bool operator==(const ImportSettings&, const ImportSettings&) = default;
};

struct ConvertedPicture {
    PixelImage picture;               // empty when the image cannot become a picture
    std::vector<std::string> errors;  // the broken rules, for the log and the player
    bool ok() const { return !picture.empty() && errors.empty(); }
};

class ImageToPicture {
public:
    static ConvertedPicture convert(const PixelImage& source, ImportSettings settings);
    // Width and height of the picture for a source of w × h: the long side is the grid, the short
    // side keeps the aspect (at least 4 cells, so a frame still leaves something to paint).
    static void pictureSize(int w, int h, int grid, int& outW, int& outH);
    // Every pixel composited onto white by its alpha.
    static PixelImage onWhite(const PixelImage& image);
    // The source scaled into a w × h box keeping its aspect, for showing beside the result.
    static PixelImage fitted(const PixelImage& source, int maxW, int maxH);
};

}  // namespace hueworks
