// What the coloring screens say in figures: the progress under its bar and the end screen's line of
// cells, colours and time taken.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/endscreen/EndScreenFigures.h"
#include "game/palette/ProgressBar.h"
#include "tests/game/support/PaletteSceneFixture.h"

using namespace hueworks;

TEST(ScreenFigures, ProgressReadsDoneOutOfTotalAndTheShareRoundedDown) {
    const struct {
        int done, total;
        const char* text;
    } cases[] = {{0, 20, "0 / 20  \xC2\xB7  0%"},
                 {7, 20, "7 / 20  \xC2\xB7  35%"},
                 {299, 300, "299 / 300  \xC2\xB7  99%"},  // never 100% before the last cell
                 {300, 300, "300 / 300  \xC2\xB7  100%"},
                 {12345, 65536, "12,345 / 65,536  \xC2\xB7  18%"},
                 {36, 12, "12 / 12  \xC2\xB7  100%"},  // the replays after a finish count cells again
                 {0, 0, "0 / 0"}};
    for (const auto& c : cases) EXPECT_EQ(ProgressBar::progressText(c.done, c.total), c.text);
}

TEST(ScreenFigures, TheEndLineNamesCellsColoursAndTheTimeWhenKnown) {
    EXPECT_EQ(EndScreenFigures::line(480, 7, 252.4f, false),
              "480 cells  \xC2\xB7  7 colours  \xC2\xB7  4 min 12 s");
    EXPECT_EQ(EndScreenFigures::line(1, 1, 42, true), "1 cell  \xC2\xB7  1 colour  \xC2\xB7  42 s this time");
    EXPECT_EQ(EndScreenFigures::line(64, 3, -1, false), "64 cells  \xC2\xB7  3 colours");
    EXPECT_EQ(EndScreenFigures::duration(3725), "1 h 02 min");
}

using EndFiguresTest = hueworks_test::PaletteSceneTest;

TEST_F(EndFiguresTest, AFinishedPictureShowsItsFiguresUnderTheTitleAndTheBarIsFull) {
    writePicture(3, 4);
    open();
    auto* text = engine::GameObject::find("pixelText")->getComponent<engine::Text>();
    EXPECT_EQ(text->text(), "0 / 12  \xC2\xB7  0%");
    frames(120);  // two more seconds of play
    player()->colorAll();
    frames(200);  // the time-lapse, the picture moving up, then the end screen
    ASSERT_TRUE(engine::GameObject::findIn("GameEndCanvas", false)->activeInHierarchy());
    const auto* line = engine::GameObject::find("endStats")->getComponent<engine::Text>();
    EXPECT_EQ(line->text(), "12 cells  \xC2\xB7  3 colours  \xC2\xB7  5 s");  // 4.5 s since the scene started
    EXPECT_EQ(text->text(), "12 / 12  \xC2\xB7  100%");
}
