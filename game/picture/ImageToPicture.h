#pragma once
// Turns any image (a photo, a drawing, pixel art) into a picture to colour: transparency onto white,
// scaled so its long side is the grid size, smoothed keeping its edges, its colours grouped in CIELAB
// onto the 11-level grid, specks merged into their surroundings, then checked by the picture rules.
// The image stays whole: when its top-right cell is not white already, it sits inside a white frame
// one cell wide (a mat), which gives the picture its white palette entry 0.
#include <string>
#include <vector>

#include "game/picture/ImportSettings.h"
#include "game/picture/PixelImage.h"

namespace hueworks {

// Where the image lies in its picture: the whole picture, or inside the frame.
struct PhotoArea {
    int x = 0, y = 0, width = 0, height = 0;
};

struct ConvertedPicture {
    PixelImage picture;  // empty when the image cannot become a picture
    PhotoArea photo;
    int colours = 0;                  // the count used (the recommended one when that was asked for)
    std::vector<std::string> errors;  // the broken rules, for the log and the player
    bool ok() const { return !picture.empty() && errors.empty(); }
};

class ImageToPicture {
public:
    static ConvertedPicture convert(const PixelImage& source, ImportSettings settings);
    // The colour count this image is judged to need (where more colours stop lowering the error much).
    static int recommendedColours(const PixelImage& source);
    // Width and height of the picture for a source of w × h: the long side is the grid, the short
    // side keeps the aspect (at least 4 cells, so a frame still leaves something to paint).
    static void pictureSize(int w, int h, int grid, int& outW, int& outH);
    // Every pixel composited onto white by its alpha.
    static PixelImage onWhite(const PixelImage& image);
    // The source scaled into a w × h box keeping its aspect, for showing beside the result.
    static PixelImage fitted(const PixelImage& source, int maxW, int maxH);
};

}  // namespace hueworks
