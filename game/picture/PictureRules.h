#pragma once
// What the game assumes of every shipped picture, and of each category's set of pictures.
// Each check returns the broken rules as readable lines; an empty list means the input is sound.
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

inline constexpr int kMaxPaletteEntries = 24;  // white included
inline constexpr int kLargeWidth = 50;         // the library marks pictures this wide or wider
inline constexpr int kBigSide = 96;            // pictures for a desktop board: the long side at least this
inline constexpr int kSceneSide = 160;         // the largest pictures, scenes of several subjects
inline constexpr int kMaxShippedSide = 256;    // no shipped picture is longer on any side
inline constexpr int kBigPerCategory = 8;      // big pictures in every tab category
inline constexpr int kScenesInLibrary = 12;    // scene-sized pictures across the library

std::vector<std::string> checkPicture(const PixelImage& image);

struct PictureInfo {
    std::string name;  // group "_" number, such as 2_7
    int width = 0;
    int height = 0;
};

// Splits "2_7" into 2 and 7; false for anything else.
bool parsePictureName(const std::string& name, int& group, int& number);
// A 1_1, enough pictures in two groups, large and big ones, none longer than the shipped limit.
std::vector<std::string> checkCategory(const std::vector<PictureInfo>& pictures);
// The category's lock list: existing names, never 1_1, about one picture in four, "\n" endings.
std::vector<std::string> checkLockedList(const std::string& text, const std::vector<PictureInfo>& pictures);
// The guided first picture: five colours besides white, cell 734 of palette index 5, cell 434
// inside a large patch of a colour with many cells, wide enough for the first pan.
std::vector<std::string> checkTutorialPicture(const PixelImage& image);

}  // namespace hueworks
