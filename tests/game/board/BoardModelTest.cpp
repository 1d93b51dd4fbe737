// The coloring screen's model in the real coloring scene: one way to paint (a cell counts once, its
// colour's count and the order follow, a used-up selected colour hands the selection on), one save (the
// finish writes once; nothing new writes nothing; a failed write is tried again), and the picture the
// opener handed the scene rather than whatever the manager holds by the time it loads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "game/board/BoardModel.h"
#include "game/board/Pixel.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureOpener.h"
#include "game/storage/ProgressFiles.h"
#include "tests/game/support/ColoringSceneFixture.h"

namespace {

using hueworks::BoardModel;

class BoardModelTest : public hueworks_test::ColoringSceneTest {
protected:
    BoardModel& board() { return *player()->board; }
    std::string orderFile() const { return user("ProgressArts/Animal/ColoredData/1_1"); }
    // The unpainted cells of a colour, in index order.
    std::vector<int> cellsOf(int colorID) {
        std::vector<int> out;
        for (int index : board().cellsToPaint())
            if (board().colourOf(index) == colorID && !board().painted(index)) out.push_back(index);
        return out;
    }
};

TEST_F(BoardModelTest, ACellIsPaintedOnceAndItsColourTheOrderAndTheCountFollow) {
    openPicture("Animal", "1_1");
    frames(120);                             // the restore of a new picture ends at once
    std::vector<std::pair<int, int>> heard;  // (cell, colour)
    board().cellPainted.addListener([&](int cell, int colour, BoardModel::By by) {
        if (by == BoardModel::By::Player) heard.emplace_back(cell, colour);
    });
    const int colour = board().selected(), cell = cellsOf(colour).front();
    const int left = board().colorRemaining()[colour], remaining = board().remaining();
    EXPECT_TRUE(board().paint(cell));
    EXPECT_FALSE(board().paint(cell)) << "a painted cell is not painted again";
    EXPECT_FALSE(board().paint(board().whiteCells().front()->index())) << "nor a white one";
    EXPECT_TRUE(board().painted(cell));
    EXPECT_EQ(board().colorRemaining()[colour], left - 1);
    EXPECT_EQ(board().remaining(), remaining - 1);
    EXPECT_EQ(board().order(), std::vector<int>{cell});
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{cell, colour}}));
}

TEST_F(BoardModelTest, AUsedUpSelectedColourHandsTheSelectionToTheNextColourLeft) {
    openPicture("Animal", "1_1");
    frames(120);
    const int colour = board().selected();
    std::vector<std::pair<int, bool>> usedUp;
    board().colourUsedUp.addListener([&](int id, bool selected) { usedUp.emplace_back(id, selected); });
    for (int cell : cellsOf(colour)) board().paint(cell);
    EXPECT_EQ(usedUp, (std::vector<std::pair<int, bool>>{{colour, true}}));
    EXPECT_EQ(board().selected(), colour + 1);
    // A colour used up while none is selected (a booster armed): no selection comes back.
    board().putAside();
    for (int cell : cellsOf(colour + 2)) board().paint(cell);
    EXPECT_EQ(board().selected(), -1);
    board().restorePutAside();
    EXPECT_EQ(board().selected(), colour + 1);
}

// Painting every cell once finishes the picture: each cell in the order once (painted cells are not
// counted again, as the controller's colorAll once did), the finish saved once before it is heard.
TEST_F(BoardModelTest, PaintingEveryCellFinishesThePictureWithOneSave) {
    openPicture("Animal", "1_1");
    frames(120);
    board().paint(cellsOf(board().selected()).front());
    const int before = board().progressSaves();
    int savesWhenHeard = -1, lastPaintLeft = -1;
    board().pictureFinished.addListener([&] { savesWhenHeard = board().progressSaves(); });
    // (the finish's time-lapse then counts the cells again, as its replay does)
    board().cellPainted.addListener([&](int, int, BoardModel::By by) {
        if (by == BoardModel::By::Player) lastPaintLeft = board().remaining();
    });
    player()->colorAll();
    EXPECT_TRUE(board().finished());
    EXPECT_EQ(lastPaintLeft, 0);
    const std::vector<int>& order = board().order();
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(static_cast<int>(order.size()), board().colourableCount());
    EXPECT_EQ(savesWhenHeard, before + 1);
    frames(5);  // the touch's end and the back button find that state written
    board().save();
    EXPECT_EQ(board().progressSaves(), before + 1);
    EXPECT_EQ(hueworks::ProgressFiles::readColoringOrder(orderFile())->entries, order);
}

TEST_F(BoardModelTest, AFailedSaveIsTriedAgainAndNothingNewWritesNothing) {
    openPicture("Animal", "1_1");
    frames(120);
    const int opened = board().progressSaves();
    board().save();
    EXPECT_EQ(board().progressSaves(), opened) << "nothing painted since the opening's save";
    // The coloring order's folder taken by a file: the write fails and the state stays unsaved.
    const std::string folder = user("ProgressArts/Animal/ColoredData");
    ASSERT_TRUE(engine::FileSystem::deleteDirectory(folder));
    ASSERT_TRUE(engine::FileSystem::writeAllText(folder, "in the way"));
    board().paint(cellsOf(board().selected()).front());
    board().endStroke();
    EXPECT_EQ(board().progressSaves(), opened + 1);
    ASSERT_TRUE(engine::FileSystem::deleteFile(folder));
    board().save();
    EXPECT_EQ(board().progressSaves(), opened + 2) << "the state the failed write left is written now";
    EXPECT_EQ(hueworks::ProgressFiles::readColoringOrder(orderFile())->entries, board().order());
}

// The scene plays the picture it was handed as it loads: the manager's current picture changing in
// between (another opener, a stale field) changes nothing.
TEST_F(BoardModelTest, TheScenePlaysThePictureTheOpenerHandedIt) {
    ASSERT_TRUE(hueworks::PictureOpener::open("Animal", "1_1"));
    hueworks::GameManager::instance->setCurrentPicture("Animal", "1_2");
    frames(4);
    EXPECT_EQ(board().picture().pictureName, "1_1");
    EXPECT_TRUE(engine::FileSystem::exists(orderFile())) << "the opening's save names the handed picture";
    EXPECT_FALSE(engine::FileSystem::exists(user("ProgressArts/Animal/ColoredData/1_2")));
}

}  // namespace
