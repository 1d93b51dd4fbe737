// Animated GIFs decode back with giflib as written: size, palette, frames and their delays, and the
// loop that makes browsers play them forever.
#include <gtest/gtest.h>

#include "engine/render/GifEncoder.h"
#include "tests/support/GifFile.h"

TEST(GifEncoder, FramesDecodeBackWithTheirDelaysAndOnlyTheirChangedRectangle) {
    const std::vector<engine::Color32> palette{{255, 255, 255, 255}, {200, 30, 30, 255}, {30, 30, 200, 255}};
    engine::GifEncoder gif(8, 6, palette);
    // One palette index per cell, row by row: 8 × 6 = 48, with cell (x, y) at y * 8 + x.
    std::vector<std::uint8_t> frame(48, 0);
    ASSERT_TRUE(gif.addFrame(frame, 5));
    frame[2 * 8 + 3] = 1;  // one cell at (3, 2)
    ASSERT_TRUE(gif.addFrame(frame, 5));
    ASSERT_TRUE(gif.addFrame(frame, 7));  // unchanged: lengthens the frame before
    // The cells changed here are (7, 5) and (0, 0), opposite corners, so the smallest rectangle
    // around both is the whole 8 × 6 picture.
    frame[5 * 8 + 7] = 2;
    frame[0] = 2;
    ASSERT_TRUE(gif.addFrame(frame, 150));
    EXPECT_FALSE(gif.addFrame(std::vector<std::uint8_t>(47, 0), 5)) << "wrong size";
    // The palette has three colours, so 2 is the highest valid index. Neither refused frame may
    // leave a trace in the output checked below.
    EXPECT_FALSE(gif.addFrame(std::vector<std::uint8_t>(48, 3), 5)) << "index outside the palette";
    const std::vector<std::uint8_t> bytes = gif.finish();
    ASSERT_FALSE(bytes.empty()) << gif.error();
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");

    hueworks_test::GifFile in;
    ASSERT_TRUE(hueworks_test::GifFile::read(bytes, in));
    EXPECT_EQ(in.width, 8);
    EXPECT_EQ(in.height, 6);
    EXPECT_EQ(in.palette[1].Red, 200);
    // Four accepted frames become three: the unchanged one adds its 7 to the 5 of the frame
    // before, which makes 12.
    EXPECT_EQ(in.delays, (std::vector<int>{5, 12, 150}));
    EXPECT_TRUE(in.loops);
    const GifImageDesc& second = in.rects[1];
    EXPECT_EQ((std::vector<int>{second.Left, second.Top, second.Width, second.Height}),
              (std::vector<int>{3, 2, 1, 1}));
    const GifImageDesc& last = in.rects[2];
    EXPECT_EQ((std::vector<int>{last.Left, last.Top, last.Width, last.Height}),
              (std::vector<int>{0, 0, 8, 6}));
    // The shown picture is compared whole, so cells outside a frame's rectangle must also be
    // right.
    EXPECT_EQ(in.shown[2], std::vector<unsigned char>(frame.begin(), frame.end()));
}

TEST(GifEncoder, NoFramesIsAFailureNotAnEmptyFile) {
    engine::GifEncoder gif(4, 4, {{0, 0, 0, 255}});
    EXPECT_TRUE(gif.finish().empty());
    EXPECT_FALSE(gif.error().empty());
}
