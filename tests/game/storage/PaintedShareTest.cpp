// A started picture's painted share: distinct cells of its coloring order over its cells that are not
// white, read again when the order file changes and not before.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/PngCodec.h"
#include "game/storage/PaintedShare.h"
#include "tests/game/support/GameFixture.h"

namespace {

using hueworks::PaintedShare;
using hueworks_test::TempFolder;

class PaintedShareTest : public hueworks_test::GameTest {
protected:
    void SetUp() override {
        makeManager(false);
        // 4 x 2 (cells run from the top row's right): white cells 0 (nearly white), 3 and 5, five to paint.
        const engine::Color32 white{255, 255, 255, 255}, nearWhite{252, 252, 252, 255}, red{200, 30, 30, 255};
        const std::vector<engine::Color32> px{white, red, red, nearWhite, red, red, white, red};
        const auto png = engine::PngCodec::encode(4, 2, px.data());
        TempFolder::write(user("DefaultArts/Animal/1_1.png"), std::string(png.begin(), png.end()));
    }
    void order(const std::string& lines) {
        TempFolder::write(user("ProgressArts/Animal/ColoredData/1_1"), lines);
    }
};

TEST_F(PaintedShareTest, CountsEachPaintedCellOnceOverTheCellsToPaint) {
    EXPECT_FALSE(PaintedShare::of("Animal", "1_1").has_value());  // not started
    struct Case {
        const char* order;
        int painted, percent;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"1\n2\n", 2, 40},
        {"1\n1\n2\n2\n", 2, 40},             // painted twice counts once
        {"1\n99\n-3\nnot a cell\n", 1, 20},  // outside the grid, or no number
        {"0\n1\n2\n3\n4\n5\n6\n", 4, 80},    // white cells count for nothing
        {"7\n6\n4\n2\n1\n", 5, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        order(c.order);
        const auto share = PaintedShare::of("Animal", "1_1");
        ASSERT_TRUE(share.has_value());
        EXPECT_EQ(share->colourable, 5);
        EXPECT_EQ(share->painted, c.painted);
        EXPECT_EQ(share->percent(), c.percent);
    }
    EXPECT_FALSE(PaintedShare::of("..", "1_1").has_value());
    EXPECT_FALSE(PaintedShare::of("Animal", "9_9").has_value());
}

TEST_F(PaintedShareTest, KeepsItsCountUntilTheOrderFileChanges) {
    order("1\n2\n");
    ASSERT_EQ(PaintedShare::of("Animal", "1_1")->painted, 2);
    // Other cells of the same size, the file's time put back: taken for the same file, not read again.
    const std::string path = user("ProgressArts/Animal/ColoredData/1_1");
    const auto time = std::filesystem::last_write_time(path);
    order("1\n1\n");
    std::filesystem::last_write_time(path, time);
    EXPECT_EQ(PaintedShare::of("Animal", "1_1")->painted, 2);
    order("1\n2\n4\n");  // a save
    EXPECT_EQ(PaintedShare::of("Animal", "1_1")->painted, 3);
}

}  // namespace
