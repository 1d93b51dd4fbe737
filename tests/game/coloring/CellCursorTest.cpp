// The board's gamepad and keyboard cursor on the program's own coloring scene: how it moves, what A
// paints and when it saves, the boosters, the hint, zoom and pan about it, and the buttons it presses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/FocusNavigator.h"
#include "game/coloring/CellCursor.h"
#include "game/input/CellHint.h"
#include "game/look/CellMarks.h"
#include "tests/game/support/ColoringDriveFixture.h"

namespace cell_cursor_test {

using engine::Color32;
using engine::Vector2;
using engine::Vector3;

constexpr int kSide = 12;
constexpr int kDarkRow = 5;

// Red (colour 1) but for every other cell of row 5, which is black (colour 2).
Color32 redWithADarkRow(int col, int row) {
    return row == kDarkRow && col % 2 == 0 ? Color32{0, 0, 0, 255} : Color32{204, 0, 0, 255};
}

class CellCursorTest : public hueworks_test::ColoringDriveTest {
protected:
    hueworks::CellCursor* cursor = nullptr;

    void SetUp() override {
        ColoringDriveTest::SetUp();
        writePicture(kSide, kSide, redWithADarkRow);
        openScene();
        cursor = player()->getComponent<hueworks::CellCursor>();
        ASSERT_NE(cursor, nullptr);
    }
    int at(int col, int row) const { return indexAt(col, row, kSide); }
    int column() const { return kSide - 1 - cursor->cell() % kSide; }
    int row() const { return cursor->cell() / kSide; }
    // Puts the cursor on (col, row) the way a player does: shown with a d-pad press, then stepped there.
    void goTo(int col, int row) {
        drive("pad dpleft\n");
        std::string steps;
        for (int c = column(); c < col; ++c) steps += "pad dpright\n";
        for (int c = column(); c > col; --c) steps += "pad dpleft\n";
        for (int r = this->row(); r < row; ++r) steps += "pad dpdown\n";
        for (int r = this->row(); r > row; --r) steps += "pad dpup\n";
        drive(steps);
        ASSERT_EQ(cursor->cell(), at(col, row));
    }
    Vector2 cursorOnScreen() const { return screenOfCell(cursor->cell()); }
};

TEST_F(CellCursorTest, TheDpadMovesItACellAPressRepeatsWhileHeldAndStopsAtTheEdge) {
    EXPECT_EQ(cursor->cell(), -1);  // nothing shows for a pointer player
    drive("pad dpright\n");
    ASSERT_GE(cursor->cell(), 0);  // the first press shows it, on the cell in the middle of the view
    EXPECT_EQ(engine::GameObject::find("cellMarks")->getComponent<hueworks::CellMarks>()->cursor(),
              cursor->cell());
    const int col = column(), r = row();
    drive("pad dpright\npad dpdown\n");
    EXPECT_EQ(column(), col + 1);
    EXPECT_EQ(row(), r + 1);
    drive("pad-down dpleft\nwait 1\npad-up dpleft\n");
    EXPECT_EQ(column(), 0);  // repeated while held, held against the edge
    drive("pad-down dpup\nwait 0.2\npad-up dpup\n");
    EXPECT_EQ(row(), r);  // 0.2 s is inside the repeat delay: a single step
    drive("move 10 10\n");
    EXPECT_EQ(cursor->cell(), -1);  // the mouse in use hides it
}

TEST_F(CellCursorTest, TheLeftStickGlidesFasterTheFurtherItIsPushed) {
    goTo(0, 0);
    drive("pad-axis leftx 0.5 0.3\n");
    const int half = column();
    goTo(0, 0);
    drive("pad-axis leftx 1 0.3\n");
    const int full = column();
    EXPECT_GT(half, 0);
    EXPECT_GT(full, 2 * half);
    drive("pad-axis lefty 1 0.3\n");  // pushed down: rows further down
    EXPECT_GT(row(), 0);
}

TEST_F(CellCursorTest, APaintsAsATapDoesAndAHeldAStrokesTheSelectedColourWithOneSave) {
    goTo(1, 2);
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));  // the opening's save
    drive("pad a\nframes 1\n");
    EXPECT_TRUE(cell(at(1, 2))->isColored());
    EXPECT_EQ(hueworks_test::TempFolder::read(orderFile()), std::to_string(at(1, 2)) + "\n");

    goTo(1, kDarkRow);
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));
    drive("pad-down a\npad dpright\npad dpright\npad dpright\npad dpright\n");
    EXPECT_FALSE(engine::FileSystem::exists(orderFile()));  // not while A is held
    drive("pad-up a\nframes 1\n");
    EXPECT_TRUE(engine::FileSystem::exists(orderFile()));  // once, at the end of the stroke
    for (int col = 0; col < kSide; ++col)
        EXPECT_EQ(cell(at(col, kDarkRow))->isColored(), col % 2 == 1 && col >= 1 && col <= 5)
            << "column " << col;
    EXPECT_TRUE(cell(at(3, kDarkRow - 1))->isColored());  // the brush of a long-press drag: a cell around
    EXPECT_FALSE(zoom->isLongClickPixel);
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));
    drive("frames 5\n");
    EXPECT_FALSE(engine::FileSystem::exists(orderFile()));
}

TEST_F(CellCursorTest, AOnAnotherColourShakesItAndPaintsNothing) {
    goTo(4, kDarkRow);
    drive("pad a\nframes 1\n");
    EXPECT_FALSE(cell(at(4, kDarkRow))->isColored());
    EXPECT_TRUE(engine::GameObject::find("cellMarks")
                    ->getComponent<hueworks::CellMarks>()
                    ->flashing(at(4, kDarkRow)));
    EXPECT_TRUE(player()->listOrderColoring().empty());
}

TEST_F(CellCursorTest, YCyclesBombBucketAndNoneAndAUsesTheArmedOneAtTheCursor) {
    goTo(6, 6);
    const int bombs = skills->bombRemain;
    struct Step {
        bool bombing, painting;
    };
    for (const Step& want : {Step{true, false}, Step{false, true}, Step{false, false}, Step{true, false}}) {
        drive("pad y\n");
        EXPECT_EQ(skills->isBombing, want.bombing);
        EXPECT_EQ(skills->isPainting, want.painting);
    }
    drive("pad a\nframes 1\n");
    EXPECT_FALSE(skills->isBombing);
    EXPECT_EQ(skills->bombRemain, bombs - 1);
    EXPECT_TRUE(cell(at(6, 6))->isColored());
    EXPECT_TRUE(cell(at(4, kDarkRow))->isColored());  // black too: the bomb paints whatever is around
    EXPECT_EQ(hueworks_test::TempFolder::read(skillFile()).substr(0, 2), std::to_string(bombs - 1) + "\n");
    // With no bucket left, Y passes it over: bomb, then none.
    skills->paintRemain = 0;
    drive("pad y\n");
    EXPECT_TRUE(skills->isBombing);
    drive("pad y\n");
    EXPECT_FALSE(skills->isBombing || skills->isPainting);
}

TEST_F(CellCursorTest, XRunsTheHintAndTheCursorGoesToTheCellItFound) {
    drive("paint-colour 1 3\nframes 1\n");
    drive("pad x\n");
    auto* hint = player()->getComponent<hueworks::CellHint>();
    ASSERT_GE(hint->lastCell(), 0);
    EXPECT_EQ(cursor->cell(), hint->lastCell());
    drive("wait 0.6\npad a\nframes 1\n");
    EXPECT_TRUE(cell(hint->lastCell())->isColored());
}

TEST_F(CellCursorTest, ShouldersPickColoursTriggersZoomAboutTheCursorAndTheRightStickPans) {
    goTo(6, 7);
    drive("pad rightshoulder\n");
    EXPECT_EQ(player()->selectedColorID(), 2);
    drive("pad leftshoulder\n");
    EXPECT_EQ(player()->selectedColorID(), 1);
    const float size = cameraSize();
    const Vector2 before = cursorOnScreen();
    drive("pad-axis triggerright 1 0.3\n");
    EXPECT_LT(cameraSize(), size * 0.7f);
    EXPECT_NEAR(cursorOnScreen().x, before.x, 2);  // zoomed about the cursor
    EXPECT_NEAR(cursorOnScreen().y, before.y, 2);
    drive("pad-axis triggerleft 1 0.1\n");
    EXPECT_GT(cameraSize(), size * 0.3f);
    const Vector3 camera = cameraPos();
    drive("pad-axis rightx 1 0.5\n");
    EXPECT_GT(cameraPos().x, camera.x);
    EXPECT_TRUE(boardView().contains(cursorOnScreen()));  // the cursor stays in sight as the view moves
}

TEST_F(CellCursorTest, ItIsKeptInViewAsItMoves) {
    goTo(0, 0);
    drive("pad-axis triggerright 1 0.6\n");  // close enough that the board is wider than the view
    drive("pad-down dpright\nwait 1.2\npad-up dpright\n");
    ASSERT_EQ(column(), kSide - 1);
    const engine::Rect view = boardView();
    const Vector2 p = cursorOnScreen();
    EXPECT_TRUE(view.contains(p)) << p.x << ", " << p.y;
}

TEST_F(CellCursorTest, BIsBackStartIsHelpAndAPopupOverTheBoardTakesTheButtons) {
    goTo(2, 2);
    drive("pad start\nframes 2\n");
    auto* help = engine::GameObject::find("tutorialPopup");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(engine::FocusNavigator::current().focused(), nullptr);  // the popup shows its focus
    drive("pad dpright\npad a\n");
    EXPECT_EQ(cursor->cell(), at(2, 2));  // the popup had them
    EXPECT_TRUE(player()->listOrderColoring().empty());
    drive("pad b\nframes 2\n");
    EXPECT_FALSE(help->activeInHierarchy());  // B closed the help, and did not leave as well
    EXPECT_EQ(engine::Engine::current().scenes().activeScene()->name(), "GameScene");
    drive("pad b\nframes 2\n");
    EXPECT_EQ(engine::Engine::current().scenes().activeScene()->name(), "GameMenu");
}

TEST_F(CellCursorTest, SpacePaintsAtTheCursorAndTheArrowsMoveItOnlyWhileItShows) {
    const Vector3 camera = cameraPos();
    drive("hold-key Left 0.2\n");
    EXPECT_NE(cameraPos(), camera);  // hidden: the arrows pan as they always did
    drive("key Space\n");
    ASSERT_GE(cursor->cell(), 0);  // shown, nothing painted yet
    EXPECT_TRUE(player()->listOrderColoring().empty());
    const int start = cursor->cell();
    const Vector3 still = cameraPos();
    drive("key Right\nkey Right\nkey Down\n");
    EXPECT_EQ(cursor->cell(), start - 2 + kSide);
    EXPECT_EQ(cameraPos(), still);  // the cursor's arrows now, not the camera's
    drive("key Space\nframes 1\n");
    const bool red = cell(cursor->cell())->colorID == 1;
    EXPECT_EQ(cell(cursor->cell())->isColored(), red);
}

}  // namespace cell_cursor_test
