#pragma once
// A picture as the game numbers it: cells in cell index order (0 = top-right pixel, right to
// left along a row, rows top to bottom) and the palette in order of first appearance.
#include <vector>

#include "game/picture/PixelImage.h"

namespace hueworks {

struct CellGrid {
    int width = 0;
    int height = 0;
    std::vector<Color32> palette;  // quantized colours; index 0 is the colour of cell 0
    std::vector<int> cellColor;    // palette index of each cell, in cell index order
    std::vector<int> cellCount;    // cells of each palette index

    static CellGrid fromImage(const PixelImage& image);

    int cellCountTotal() const { return width * height; }
    // Image column (from the left) and row (from the top) of a cell index.
    int columnOf(int cell) const { return width - 1 - cell % width; }
    int rowOf(int cell) const { return cell / width; }
    int cellAt(int column, int row) const { return row * width + (width - 1 - column); }
    // Cells of the same palette index reachable from a cell through edge neighbours.
    int patchSize(int cell) const;
};

}  // namespace hueworks
