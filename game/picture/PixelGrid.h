#pragma once
// The pure half of picture import: colours reduced to 11 levels per channel, the palette in order of
// first appearance by cell index, each cell's palette index, the cells to paint and the per-colour
// counts. The Importer turns this into scene objects; the picture rules, the content tool, benchmarks
// and tests use the same numbering.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "game/picture/PixelImage.h"

namespace hueworks {

struct PixelGrid {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> listColor;  // palette; index 0 is white
    std::vector<int> colorIds;               // palette index of each cell, in cell index order
    std::vector<int> listPixelColor;         // cells that are not white, ascending
    std::vector<int> listColorRemaining;     // cells per palette index; white's entry is 0

    int cellCount() const { return static_cast<int>(colorIds.size()); }
    engine::Color32 cellColor(int index) const { return listColor[colorIds[index]]; }
    bool isWhiteCell(int index) const { return colorIds[index] == 0; }

    // enginePixels: rows bottom to top, each left to right (the texture's order), width·height entries.
    static PixelGrid fromTexturePixels(std::span<const engine::Color32> enginePixels, int width, int height);
    // The same numbering of an image kept top to bottom (a decoded PNG, a made picture).
    static PixelGrid fromImage(const PixelImage& image);

    // Image column (from the left) and row (from the top) of a cell index, and back.
    int columnOf(int cell) const { return width - 1 - cell % width; }
    int rowOf(int cell) const { return cell / width; }
    int cellAt(int column, int row) const { return row * width + (width - 1 - column); }
    // Cells of the same palette index reachable from a cell through edge neighbours (0 off the grid).
    int patchSize(int cell) const;

    // Level 0..10 → channel value (ties to even in single precision); anything else gives 0.
    static int levelToChannel(int level);
    static int channelToLevel(int channel);
    static std::uint8_t quantizeChannel(std::uint8_t channel);
    // Quantized colour with alpha 255 (source alpha is ignored).
    static engine::Color32 quantize(engine::Color32 c);
    static bool isWhite(engine::Color32 c);

    // World position of cell index in a width × height picture, 0.1 units apart.
    static engine::Vector3 cellPosition(int index, int width, int height);
    // The world rect the cells cover (each 0.1 across, centred on its position), grid root at the origin.
    static engine::Rect boardRect(int width, int height);
    // The cell whose square holds the world point (grid root at the origin), or -1 off the board.
    static int cellIndexAt(float x, float y, int width, int height);
    // Engine pixel index (rows bottom to top) a cell was made from: the pixel array is reversed.
    static int enginePixelOf(int index, int width, int height) { return width * height - 1 - index; }
};

}  // namespace hueworks
