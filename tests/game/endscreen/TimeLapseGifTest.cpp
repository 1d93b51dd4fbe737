// The finished picture's time-lapse as a GIF: cells appear in the order painted over three seconds at
// 20 frames a second, the finished picture is held 1.5 s, the animation loops and is at least 512 px.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/endscreen/BtnSaveGif.h"
#include "game/endscreen/TimeLapseGif.h"
#include "game/storage/ProgressFiles.h"
#include "platform/gallery/FakeGallerySaver.h"
#include "platform/gallery/Gallery.h"
#include "tests/game/support/ColoringDriveFixture.h"
#include "tests/support/GifFile.h"

using engine::Color32;
using hueworks::TimeLapseGif;

namespace {

// 64 × 64: a white corner, bands of three colours.
hueworks::PixelGrid bands() {
    std::vector<Color32> pixels(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixels[static_cast<std::size_t>(y) * 64 + x] = x == 63 && y == 63 ? Color32{255, 255, 255, 255}
                                                           : (x / 8) % 3 == 0 ? Color32{204, 0, 0, 255}
                                                           : (x / 8) % 3 == 1 ? Color32{0, 153, 0, 255}
                                                                              : Color32{0, 0, 204, 255};
    return hueworks::PixelGrid::fromTexturePixels(pixels, 64, 64);
}

// The GIF pixel index at the top-left corner of cell i's block (scale k).
std::size_t pixelOf(int cell, int w, int k) {
    return static_cast<std::size_t>(cell / w * k) * (w * k) +
           static_cast<std::size_t>((w - 1 - cell % w) * k);
}

}  // namespace

TEST(TimeLapseGif, CellsAppearInPaintingOrderAndTheEndIsHeld) {
    const hueworks::PixelGrid grid = bands();
    std::vector<int> order(grid.listPixelColor.rbegin(), grid.listPixelColor.rend());  // painted bottom-up
    order.push_back(order.front());  // a repeat and a stray index are ignored
    order.push_back(999999);
    float lastProgress = 0;
    const auto bytes = TimeLapseGif::encode(grid, order, [&](float f) { lastProgress = f; });
    hueworks_test::GifFile gif;
    ASSERT_TRUE(hueworks_test::GifFile::read(bytes, gif));
    EXPECT_EQ(gif.width, 512);
    EXPECT_EQ(gif.height, 512);
    EXPECT_TRUE(gif.loops);
    ASSERT_EQ(gif.delays.size(), 61u);
    for (std::size_t i = 0; i < 60; ++i) EXPECT_EQ(gif.delays[i], 5) << "frame " << i;
    EXPECT_EQ(gif.delays[60], 150);
    EXPECT_FLOAT_EQ(lastProgress, 1.f);
    auto colourAt = [&](std::size_t frame, int cell) {
        const GifColorType c = gif.palette[gif.shown[frame][pixelOf(cell, 64, 8)]];
        return Color32{c.Red, c.Green, c.Blue, 255};
    };
    const int first = order.front(), last = grid.listPixelColor.front();
    const std::uint8_t g =
        hueworks::ProgressFiles::greyLevel(grid.colorIds[first], static_cast<int>(grid.listColor.size()));
    EXPECT_EQ(colourAt(0, first), (Color32{g, g, g, 255})) << "nothing painted yet";
    EXPECT_EQ(colourAt(1, first), grid.cellColor(first));
    EXPECT_NE(colourAt(59, last), grid.cellColor(last)) << "the top-right cells come last";
    EXPECT_EQ(colourAt(60, last), grid.cellColor(last));
    EXPECT_EQ(colourAt(0, 0), (Color32{255, 255, 255, 255}));
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(TimeLapseGif::encode(grid, order, {}, &cancel).empty());
}

class SaveGifTest : public hueworks_test::ColoringDriveTest {};

// The end screen's own button: a press encodes off the frame, the gallery keeps the GIF and the caption
// says so for good; a GIF the gallery could not keep is said for a moment, then the button offers itself.
TEST_F(SaveGifTest, TheButtonEncodesOffTheFrameAndKeepsTheGifInTheGallery) {
    auto fake = std::make_unique<platform::FakeGallerySaver>();
    auto* gallery = fake.get();
    engine.get<platform::Gallery>().setSaver(std::move(fake));
    writePicture(6, 6, [](int col, int row) {
        return (col + row) % 2 ? Color32{204, 0, 0, 255} : Color32{0, 0, 204, 255};
    });
    openScene();
    player()->colorAll();
    player()->GameEndCanvas->setActive(true);
    auto* button = engine::GameObject::find("gifBtn")->getComponent<hueworks::BtnSaveGif>();
    ASSERT_NE(button, nullptr);
    auto encode = [&] {
        button->OnBtnClick();
        EXPECT_TRUE(button->busy());
        button->OnBtnClick();  // while it works: nothing more
        // The encode runs on its own thread: frames go on meanwhile (bounded by the clock, not a count).
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (button->busy() && std::chrono::steady_clock::now() < until) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(button->busy());
    };
    encode();
    ASSERT_EQ(gallery->gifs.size(), 1u);
    EXPECT_EQ(gallery->saved.back().album, "Hueworks");
    EXPECT_EQ(gallery->saved.back().fileName, "1_1.gif");
    hueworks_test::GifFile gif;
    ASSERT_TRUE(hueworks_test::GifFile::read(gallery->gifs[0], gif));
    EXPECT_EQ(gif.width, 516);  // 6 × 86: the whole factor that reaches 512
    EXPECT_EQ(gif.delays.back(), 150);
    frames(60 * 4);
    EXPECT_EQ(button->caption->text(), "Saved!");

    gallery->gifsFail = true;
    encode();
    EXPECT_EQ(button->caption->text(), "Not saved");
    frames(60 * 4);
    EXPECT_EQ(button->caption->text(), hueworks::BtnSaveGif::kCaption);
}
