#include <gtest/gtest.h>

#include "game/picture/CellGrid.h"
#include "game/picture/GridColor.h"

using namespace hueworks;

TEST(PictureGrid, ChannelsSnapToTheElevenLevels) {
    const std::pair<int, int> cases[] = {
        {0, 0},     {12, 0},    {13, 26},   {38, 26},   {39, 51},   {63, 51},   {64, 76},   {89, 76},
        {90, 102},  {114, 102}, {115, 128}, {140, 128}, {141, 153}, {165, 153}, {166, 178}, {191, 178},
        {192, 204}, {216, 204}, {217, 230}, {242, 230}, {243, 255}, {255, 255}};
    for (auto [in, out] : cases) EXPECT_EQ(snapChannel(in), out) << "channel " << in;
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(gridLevel(gridValue(level)), level);
    EXPECT_EQ(gridValue(11), 0);
    EXPECT_EQ(gridValue(-1), 0);
}

TEST(PictureGrid, WhiteMeansEveryChannelAtTheTopLevel) {
    EXPECT_TRUE(isGridWhite(Color32{243, 250, 255, 0}));
    EXPECT_FALSE(isGridWhite(Color32{242, 255, 255, 255}));
    EXPECT_TRUE(isOnGrid(Color32{204, 0, 26, 255}));
    EXPECT_FALSE(isOnGrid(Color32{200, 0, 26, 255}));
}

TEST(PictureCells, PaletteFollowsFirstAppearanceFromTheTopRight) {
    // Top-right white, top-left (200,10,10), bottom-right (202,0,12), bottom-left black.
    PixelImage image(2, 2);
    image.set(1, 0, Color32{255, 255, 255, 255});
    image.set(0, 0, Color32{200, 10, 10, 255});
    image.set(1, 1, Color32{202, 0, 12, 255});
    image.set(0, 1, Color32{0, 0, 0, 0});  // transparent black still becomes a black cell
    const CellGrid grid = CellGrid::fromImage(image);
    EXPECT_EQ(grid.palette, (std::vector<Color32>{{255, 255, 255, 255}, {204, 0, 0, 255}, {0, 0, 0, 255}}));
    EXPECT_EQ(grid.cellColor, (std::vector<int>{0, 1, 1, 2}));
    EXPECT_EQ(grid.cellCount, (std::vector<int>{1, 2, 1}));
}

TEST(PictureCells, CellIndexRunsRightToLeftThenDown) {
    PixelImage image(32, 32, kWhite);
    const CellGrid grid = CellGrid::fromImage(image);
    EXPECT_EQ(grid.columnOf(734), 1);
    EXPECT_EQ(grid.rowOf(734), 22);
    EXPECT_EQ(grid.columnOf(434), 13);
    EXPECT_EQ(grid.rowOf(434), 13);
    EXPECT_EQ(grid.cellAt(31, 0), 0);
    EXPECT_EQ(grid.cellAt(1, 22), 734);
}

TEST(PictureCells, PatchSizeFollowsEdgeNeighboursOfOneColour) {
    PixelImage image(5, 3, kWhite);
    for (int x = 0; x < 3; ++x) image.set(x, 1, Color32{0, 0, 0, 255});
    image.set(4, 2, Color32{0, 0, 0, 255});  // same colour, not connected
    const CellGrid grid = CellGrid::fromImage(image);
    EXPECT_EQ(grid.patchSize(grid.cellAt(1, 1)), 3);
    EXPECT_EQ(grid.patchSize(grid.cellAt(4, 2)), 1);
    EXPECT_EQ(grid.patchSize(grid.cellAt(4, 0)), 11);
    EXPECT_EQ(grid.patchSize(-1), 0);
}
