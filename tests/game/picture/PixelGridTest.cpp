/*
 * Checks how a picture becomes a numbered board: cells, a palette, an index per cell and a count
 * of cells to paint per colour. Cells run from the top-right pixel leftwards, then down row by
 * row. Colours are snapped to 11 levels per channel first, then enter the palette in the order the
 * cells meet them, with white held at index 0. Input comes as texture pixels, bottom row first, or
 * as an image, top row first, and both must give the same numbering. The remaining tests cover
 * cell positions, patch sizes and empty boards.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/picture/PixelGrid.h"

using engine::Color32;
using hueworks::PixelGrid;

namespace {
const Color32 kWhite{255, 255, 255, 255};
}

TEST(PixelGrid, TwoByTwoCellOrderPaletteAndCounts) {
    // Texture order: bottom row left to right, then the top row.
    const std::vector<Color32> pixels = {{0, 0, 0}, {202, 0, 12}, {200, 10, 10}, kWhite};
    const PixelGrid g = PixelGrid::fromTexturePixels(pixels, 2, 2);
    // (202,0,12) and (200,10,10) both snap to (204,0,0), so four pixels give three palette
    // entries.
    EXPECT_EQ(g.listColor, (std::vector<Color32>{kWhite, {204, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(g.colorIds, (std::vector<int>{0, 1, 1, 2}));  // top-right, top-left, bottom-right, bottom-left
    // White counts as 0 although cell 0 is white, because white cells are not painted.
    EXPECT_EQ(g.listColorRemaining, (std::vector<int>{0, 2, 1}));
    // Cell numbers of the cells to paint, so white cell 0 is left out.
    EXPECT_EQ(g.listPixelColor, (std::vector<int>{1, 2, 3}));
}

TEST(PixelGrid, QuantizationTableBoundaries) {
    // The ranges join without a gap from 0 to 255, so the loop tries each possible channel value
    // once.
    struct Case {
        int from, to, value;
    } table[] = {{0, 12, 0},      {13, 38, 26},    {39, 63, 51},    {64, 89, 76},
                 {90, 114, 102},  {115, 140, 128}, {141, 165, 153}, {166, 191, 178},
                 {192, 216, 204}, {217, 242, 230}, {243, 255, 255}};
    for (const auto& c : table)
        for (int v = c.from; v <= c.to; ++v)
            EXPECT_EQ(PixelGrid::quantizeChannel(static_cast<std::uint8_t>(v)), c.value) << v;
    // Levels run from 0 to 10. One outside that range gives 0 rather than reading past the table.
    EXPECT_EQ(PixelGrid::levelToChannel(11), 0);
    EXPECT_EQ(PixelGrid::levelToChannel(-1), 0);
    EXPECT_TRUE(PixelGrid::isWhite(PixelGrid::quantize({243, 250, 255})));
    // One channel at 242 snaps to 230, which is enough to stop the colour being white.
    EXPECT_FALSE(PixelGrid::isWhite(PixelGrid::quantize({242, 255, 255})));
}

// Alpha is dropped: (0,0,0,0) becomes opaque black and is counted as a cell to paint, not as
// background.
TEST(PixelGrid, TransparentPixelIsABlackCellToPaint) {
    const std::vector<Color32> pixels = {{0, 0, 0, 0}, kWhite};
    const PixelGrid g = PixelGrid::fromTexturePixels(pixels, 2, 1);
    ASSERT_EQ(g.listColor.size(), 2u);
    EXPECT_EQ(g.listColor[1], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(g.listPixelColor, (std::vector<int>{1}));
}

TEST(PixelGrid, CellPositionsFiveByFour) {
    // Neighbouring cells are 0.1 apart. Cell 0 is rightmost, so x falls from 0.1 to -0.3 over five
    // columns, and y falls from 0.2 to -0.1 over four rows.
    EXPECT_FLOAT_EQ(PixelGrid::cellPosition(0, 5, 4).x, 0.1f);
    EXPECT_FLOAT_EQ(PixelGrid::cellPosition(4, 5, 4).x, -0.3f);
    EXPECT_FLOAT_EQ(PixelGrid::cellPosition(0, 5, 4).y, 0.2f);
    EXPECT_FLOAT_EQ(PixelGrid::cellPosition(19, 5, 4).y, -0.1f);
    // Texture rows start at the bottom, so the top-right pixel is the last one: 5 * 4 - 1 = 19.
    EXPECT_EQ(PixelGrid::enginePixelOf(0, 5, 4), 19);  // cell 0 is the top-right pixel
}

TEST(PixelGrid, AnEmptyBoardHasAnEmptyRectAndNoDivisionByZero) {
    volatile int none = 0;  // kept from the compiler, as a board cleared at run time is
    const engine::Rect board = PixelGrid::boardRect(none, none);
    EXPECT_FLOAT_EQ(board.width, 0.f);
    EXPECT_FLOAT_EQ(board.height, 0.f);
    // Finding the row of a cell divides by the width, so a width of zero has to be handled before
    // that.
    EXPECT_FLOAT_EQ(PixelGrid::cellPosition(7, none, 3).y, 0.1f);
}

TEST(PixelGrid, TopRightNotWhiteKeepsWhiteAtIndexZero) {
    const std::vector<Color32> pixels = {kWhite, {0, 0, 0}};  // top-right (last) is black
    const PixelGrid g = PixelGrid::fromTexturePixels(pixels, 2, 1);
    // Black is met first, at cell 0, yet it gets index 1. Index 0 must mean white whatever the
    // order of appearance.
    EXPECT_EQ(g.listColor, (std::vector<Color32>{kWhite, {0, 0, 0}}));
    EXPECT_EQ(g.colorIds, (std::vector<int>{1, 0}));
    EXPECT_EQ(g.listColorRemaining, (std::vector<int>{0, 1}));
}

TEST(PixelGrid, MismatchedSizeGivesAnEmptyGrid) {
    // Three pixels cannot fill 2x2. The result is a grid without cells, so callers can test
    // cellCount().
    const std::vector<Color32> pixels(3);
    EXPECT_EQ(PixelGrid::fromTexturePixels(pixels, 2, 2).cellCount(), 0);
    EXPECT_EQ(PixelGrid::fromTexturePixels({}, 0, 0).cellCount(), 0);
}

TEST(PixelGrid, PaletteFollowsFirstAppearanceFromTheTopRight) {
    // Top-right white, top-left (200,10,10), bottom-right (202,0,12), bottom-left black.
    hueworks::PixelImage image(2, 2);
    image.set(1, 0, Color32{255, 255, 255, 255});
    image.set(0, 0, Color32{200, 10, 10, 255});
    image.set(1, 1, Color32{202, 0, 12, 255});
    image.set(0, 1, Color32{0, 0, 0, 0});  // transparent black still becomes a black cell
    const PixelGrid grid = PixelGrid::fromImage(image);
    EXPECT_EQ(grid.listColor, (std::vector<Color32>{{255, 255, 255, 255}, {204, 0, 0, 255}, {0, 0, 0, 255}}));
    EXPECT_EQ(grid.colorIds, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(grid.listColorRemaining, (std::vector<int>{0, 2, 1}));
    // The texture of the same picture (rows bottom to top) numbers its cells the same way.
    const std::vector<Color32> texture = {{0, 0, 0, 0}, {202, 0, 12, 255}, {200, 10, 10, 255}, kWhite};
    EXPECT_EQ(PixelGrid::fromTexturePixels(texture, 2, 2).colorIds, grid.colorIds);
}

TEST(PixelGrid, CellIndexRunsRightToLeftThenDown) {
    hueworks::PixelImage image(32, 32, kWhite);
    const PixelGrid grid = PixelGrid::fromImage(image);
    // 734 = 22 * 32 + 30 gives row 22 and column 31 - 30 = 1. 434 = 13 * 32 + 18 gives row 13 and
    // column 31 - 18 = 13.
    EXPECT_EQ(grid.columnOf(734), 1);
    EXPECT_EQ(grid.rowOf(734), 22);
    EXPECT_EQ(grid.columnOf(434), 13);
    EXPECT_EQ(grid.rowOf(434), 13);
    EXPECT_EQ(grid.cellAt(31, 0), 0);
    EXPECT_EQ(grid.cellAt(1, 22), 734);
}

TEST(PixelGrid, PatchSizeFollowsEdgeNeighboursOfOneColour) {
    hueworks::PixelImage image(5, 3, kWhite);
    for (int x = 0; x < 3; ++x) image.set(x, 1, Color32{0, 0, 0, 255});
    image.set(4, 2, Color32{0, 0, 0, 255});  // same colour, not connected
    const PixelGrid grid = PixelGrid::fromImage(image);
    EXPECT_EQ(grid.patchSize(grid.cellAt(1, 1)), 3);
    EXPECT_EQ(grid.patchSize(grid.cellAt(4, 2)), 1);
    // 15 cells less 4 black ones. The white cells to the right of the black bar join the top and
    // bottom rows into one patch.
    EXPECT_EQ(grid.patchSize(grid.cellAt(4, 0)), 11);
    // A cell number off the board gives 0 instead of an out-of-range read.
    EXPECT_EQ(grid.patchSize(-1), 0);
}
