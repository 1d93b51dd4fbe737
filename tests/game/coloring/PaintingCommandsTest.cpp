// The driver's painting commands on a started picture, given at once after it opens (while its restore
// replay runs): they wait for it as taps do and paint through the taps' path, so every cell is written
// once, counted once, and a finish means every cell is in the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/io/FileSystem.h"
#include "engine/io/NumberText.h"
#include "tests/game/support/ColoringDriveFixture.h"

using engine::Color32;
using hueworks_test::TempFolder;

namespace {

constexpr int kPaintSide = 10;

// Three colours in threeBands of rows (palette 1, 2, 3), the top-right pixel white.
Color32 threeBands(int, int row) {
    return row < 4 ? Color32{204, 0, 0, 255} : row < 7 ? Color32{0, 0, 204, 255} : Color32{0, 153, 0, 255};
}

}  // namespace

class PaintingCommandsTest : public hueworks_test::ColoringDriveTest {
protected:
    void SetUp() override {
        ColoringDriveTest::SetUp();
        writePicture(kPaintSide, kPaintSide, threeBands);
    }
    std::vector<int> savedOrder() const {
        std::vector<int> out;
        const auto lines = engine::FileSystem::readAllLines(orderFile()).value_or(std::vector<std::string>{});
        for (const auto& line : lines) {
            int index = -1;
            EXPECT_TRUE(engine::parseNumber(line, index)) << '"' << line << '"';
            out.push_back(index);
        }
        return out;
    }
};

TEST_F(PaintingCommandsTest, RightAfterOpeningAStartedPictureEachCellIsWrittenOnce) {
    const struct {
        const char* command;
        int painted;  // cells in the order afterwards: 12 restored + those the command adds
        bool finished;
    } cases[] = {
        {"paint-colour 1", 39, false},  // the red band's 39 cells, 12 of them restored
        {"paint-colour 2 5", 12 + 25, false},
        {"paint-all", 99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Started: 12 red cells painted in an earlier visit (cell 0, the top-right pixel, is the white one).
        std::string started;
        for (int i = 1; i <= 12; ++i) started += std::to_string(i) + "\n";
        engine::FileSystem::createDirectory(user("ProgressArts/Animal/ColoredData"));
        ASSERT_TRUE(engine::FileSystem::writeAllText(orderFile(), started));
        engine::FileSystem::deleteFile(user("ProgressArts/Animal/DoneData/PictureDoneData"));
        openScene();
        ASSERT_TRUE(player()->isReprogress()) << "the restore should still be running";
        drive(std::string(c.command) + "\n");

        const auto order = savedOrder();
        EXPECT_EQ(order.size(), static_cast<std::size_t>(c.painted));
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size())
            << "a cell was written twice";
        EXPECT_EQ(player()->listOrderColoring(), order);
        if (!c.finished) {
            EXPECT_EQ(player()->remainPixel(), player()->colourableCount() - c.painted);
        }
        const bool done = engine::FileSystem::exists(user("ProgressArts/Animal/DoneData/PictureDoneData"));
        EXPECT_EQ(done, c.finished);
        EXPECT_EQ(player()->isDonePicture(), c.finished);
        if (c.finished) {
            auto all = player()->listPixelColor();
            auto sorted = order;
            std::sort(all.begin(), all.end());
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, all) << "finished with a cell never written";
        }
        leave();
    }
}

TEST_F(PaintingCommandsTest, AFinishedPictureIsNotPaintedAgain) {
    openScene();
    drive("paint-all\nwait 5\n");
    ASSERT_TRUE(player()->isDonePicture());
    hueworks::host::Script script;
    std::string error;
    ASSERT_TRUE(hueworks::host::Script::parse("t.txt", "paint-colour 1\n", script, &error));
    const auto result = driver.run(script);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("the picture is finished"), std::string::npos) << result.message;
    EXPECT_EQ(savedOrder().size(), static_cast<std::size_t>(player()->colourableCount()));
}
