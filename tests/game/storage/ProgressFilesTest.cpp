/*
 * Checks how painting progress goes into files and back: the order of painted cells as one number
 * per line, the progress image with greys for unpainted cells, and the list of finished pictures.
 * Restoring an order takes two steps, parsing the text into entries and then cleaning these
 * against the grid. The file tests write into a temporary folder and compare the exact text or the
 * decoded pixels.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/ProgressFiles.h"
#include "tests/game/support/TempFolder.h"

using engine::Color32;
using hueworks::PixelGrid;
using hueworks::ProgressFiles;

namespace {

const Color32 kWhite{255, 255, 255, 255};

// 2×2: top-right white, top-left and bottom-right red, bottom-left black (cells 0..3).
PixelGrid twoByTwo() {
    // Texture pixels run from the bottom-left, row by row upwards, while cells run from the
    // top-right, so here cell i is pixel 3 - i.
    const std::vector<Color32> pixels = {{0, 0, 0}, {204, 0, 0}, {204, 0, 0}, kWhite};
    return PixelGrid::fromTexturePixels(pixels, 2, 2);
}

// Collects log lines while it is alive. The sink holds a raw pointer to this object, so the
// destructor must unset it before the object goes.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::setSink([](engine::LogLevel, std::string_view m,
                                void* u) { static_cast<LogCapture*>(u)->lines.emplace_back(m); },
                             this);
    }
    ~LogCapture() { engine::Log::setSink(nullptr, nullptr); }
};

}  // namespace

TEST(ProgressFiles, GreyByPaletteSize) {
    // The grey starts at 210 and falls with the index, more slowly in larger palettes: index 10
    // loses 20 levels at 29 colours, 15 at 30, 11 at 60 and 8 at 90. Index 1000 would go below
    // zero and stops at 0.
    struct Case {
        int index, paletteSize, grey;
    } cases[] = {{3, 12, 204},  {90, 95, 138}, {0, 2, 210},   {10, 29, 190}, {10, 30, 195},
                 {10, 59, 195}, {10, 60, 199}, {10, 89, 199}, {10, 90, 202}, {1000, 1331, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressFiles::greyLevel(c.index, c.paletteSize), c.grey)
            << c.index << " of " << c.paletteSize;
}

TEST(ProgressFiles, RestoreSkipsBadEntriesWithOneLogLineAndKeepsOrder) {
    const PixelGrid grid = twoByTwo();
    auto parsed = ProgressFiles::parseColoringOrder({"3", "x", "1", "0", "3", "17", "-1", " 2"});
    EXPECT_EQ(parsed.rejectedLines, (std::vector<std::string>{"x"}));
    LogCapture log;
    const int dropped =
        ProgressFiles::cleanColoringOrder(parsed.entries, parsed.rejectedLines, grid, "/p/ColoredData/1_1");
    EXPECT_EQ(parsed.entries, (std::vector<int>{3, 1, 2}));  // white 0, repeated 3, 17 and -1 dropped
    // The count covers both steps: the unparsed x, plus 0, the second 3, 17 and -1.
    EXPECT_EQ(dropped, 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/p/ColoredData/1_1"), std::string::npos);
}

TEST(ProgressFiles, ColoringOrderFileRoundTrip) {
    hueworks_test::TempFolder dir;
    const std::string path = dir / "1_1";
    EXPECT_FALSE(ProgressFiles::readColoringOrder(path).has_value());
    ASSERT_TRUE(ProgressFiles::writeColoringOrder(path, {}));
    EXPECT_EQ(hueworks_test::TempFolder::read(path), "");
    ASSERT_TRUE(ProgressFiles::writeColoringOrder(path, {12, 3, 7}));
    EXPECT_EQ(hueworks_test::TempFolder::read(path), "12\n3\n7\n");
    EXPECT_EQ(ProgressFiles::readColoringOrder(path)->entries, (std::vector<int>{12, 3, 7}));
}

TEST(ProgressFiles, ProgressImageKeepsThePictureOrientation) {
    const PixelGrid grid = twoByTwo();
    // Cell 1 (top-left) painted; cells 2 and 3 unpainted; white cell 0 is always its colour.
    const auto texture = ProgressFiles::createTexture(grid, {false, true, false, false});
    ASSERT_EQ(texture->width(), 2);
    // Three colours fall in the steepest range, 2 levels an index: 210 - 2 = 208 and 210 - 4 =
    // 206.
    const Color32 grey1{208, 208, 208, 255}, grey2{206, 206, 206, 255};
    EXPECT_EQ(texture->getPixel(1, 1), kWhite);                // top-right
    EXPECT_EQ(texture->getPixel(0, 1), (Color32{204, 0, 0}));  // top-left
    EXPECT_EQ(texture->getPixel(1, 0), grey1);                 // bottom-right, palette index 1
    EXPECT_EQ(texture->getPixel(0, 0), grey2);                 // bottom-left, palette index 2

    hueworks_test::TempFolder dir;
    ASSERT_TRUE(ProgressFiles::writeProgressImage(dir / "1_1.png", *texture));
    auto bytes = engine::FileSystem::readAllBytes(dir / "1_1.png");
    ASSERT_TRUE(bytes.has_value());
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.loadImage(*bytes));
    EXPECT_EQ(decoded.getPixels32(), texture->getPixels32());
}

TEST(ProgressFiles, FinishedListAppendsEveryFinish) {
    hueworks_test::TempFolder dir;
    EXPECT_EQ(ProgressFiles::addPictureDone(dir.path(), "1_1"), (std::vector<std::string>{"1_1"}));
    ProgressFiles::addPictureDone(dir.path(), "2_1");
    ProgressFiles::addPictureDone(dir.path(), "1_1");
    // A picture finished twice is listed twice, in order of finishing.
    EXPECT_EQ(hueworks_test::TempFolder::read(dir / "DoneData/PictureDoneData"), "1_1\n2_1\n1_1\n");
}
