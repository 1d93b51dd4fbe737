/*
 * Pins down the colour grid with exact boundary values: where a channel snaps, how levels and
 * values convert, and when a colour counts as white or on the grid.
 */
#include <gtest/gtest.h>

#include "game/picture/GridColor.h"

using namespace hueworks;

TEST(PictureGrid, ChannelsSnapToTheElevenLevels) {
    // Each level's range is given by its first and last input, so a boundary shifted by one fails.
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
    // Alpha plays no part: this colour is fully transparent.
    EXPECT_TRUE(isGridWhite(Color32{243, 250, 255, 0}));
    EXPECT_FALSE(isGridWhite(Color32{242, 255, 255, 255}));
    EXPECT_TRUE(isOnGrid(Color32{204, 0, 26, 255}));
    EXPECT_FALSE(isOnGrid(Color32{200, 0, 26, 255}));
}
