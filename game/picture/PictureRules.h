#pragma once
// What the game assumes of every shipped picture, and of each category's set of pictures.
// Each check returns the broken rules as readable lines; an empty list means the input is sound.
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

inline constexpr int kMaxPaletteEntries = 24;  // white included
inline constexpr int kLargeWidth = 50;         // the library marks pictures this wide or wider

std::vector<std::string> checkPicture(const PixelImage& image);
// The picture brought to the rules' form: every pixel snapped to the grid and opaque, and a white
// frame one pixel wide when the top-right pixel is not white already.
PixelImage conformPicture(const PixelImage& image);

struct PictureInfo {
    std::string name;  // group "_" number, such as 2_7
    int width = 0;
    int height = 0;
};

// Splits "2_7" into 2 and 7; false for anything else.
bool parsePictureName(const std::string& name, int& group, int& number);
std::vector<std::string> checkCategory(const std::vector<PictureInfo>& pictures);
// The category's lock list: existing names, never 1_1, about one picture in four, "\n" endings.
std::vector<std::string> checkLockedList(const std::string& text, const std::vector<PictureInfo>& pictures);
// The guided first picture: five colours besides white, cell 734 of palette index 5, cell 434
// inside a large patch of a colour with many cells, wide enough for the first pan.
std::vector<std::string> checkTutorialPicture(const PixelImage& image);

}  // namespace hueworks
