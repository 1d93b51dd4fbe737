#pragma once
// What makes a picture pleasant to paint, beyond what the game needs: no colour so rare that the
// player hunts for a handful of cells, no lone cell of a colour (a speck with no neighbour of its
// colour, diagonals included), and at least three colours to paint. tidy() enforces the first two
// on a finished picture; checkPaintable() reports all three.
#include <string>
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

inline constexpr double kRareColorShare = 0.002;  // of all cells
inline constexpr int kMinPaintColors = 3;         // besides white

// Cells below which a colour counts as rare in a picture of this many cells.
int rareColorCells(int cellCount);

// Merges rare colours into their nearest colour and gives every speck the colour most of its
// neighbours have; never takes the picture below kMinPaintColors colours. White cells stay.
PixelImage tidy(const PixelImage& picture);
std::vector<std::string> checkPaintable(const PixelImage& picture);

}  // namespace hueworks
