// The palette in the real coloring scene: it closes up when colours go and never strands one, shows
// many colours in rows and scrolls them, marks and pulses swatches, and answers the keyboard; boosters
// put the selected colour aside and give it back.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/math/Contrast.h"
#include "engine/render/Camera.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/coloring/Player.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"
#include "game/storage/PictureOpener.h"
#include "scenes/GameScene.h"
#include "tests/game/support/PaletteSceneFixture.h"
#include "tests/support/LayoutSweep.h"
#include "tests/support/PaletteReach.h"

using namespace hueworks;
using engine::Color32;
using engine::Vector2;

namespace {

using PaletteScreenTest = hueworks_test::PaletteSceneTest;

// The fault this guards: restored with 19 of 20 colours done, the bar shrank by more than the buttons
// it lost and the last colour sat far off the screen, out of reach whatever the slider said.
TEST_F(PaletteScreenTest, RestoredWithNineteenOfTwentyColoursDoneTheLastIsPickedAtEverySize) {
    writePicture(20, 4);
    open();
    for (int k = 1; k <= 19; ++k) paintColour(k);
    player()->saveProgress();
    engine.scenes().loadSceneNow("GameMenu");
    frames(1);
    open();

    EXPECT_EQ(board()->liveCount(), 1);
    ColorBtn* last = board()->buttonOf(20);
    ASSERT_NE(last, nullptr);
    // The restore used up the selected colour 1: the selection moved to what is left.
    EXPECT_EQ(player()->selectedColorID(), 20);
    std::vector<std::string> problems;
    for (const auto& size : testing_support::kLayoutSizes) {
        resize(size.width, size.height);
        frames(2);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        skills()->unPickColorBtn();
        for (const auto& p : testing_support::pickEveryColour(engine, at)) problems.push_back(p);
    }
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    tapCellOf(20);
    EXPECT_EQ(player()->listColorRemaining()[20], 3);
}

// Many colours: two rows in portrait, a grid in landscape; every colour comes into view with the wheel
// and takes a click, and the screens still pass the layout check with the palette's slider out.
TEST_F(PaletteScreenTest, ManyColoursShowInRowsAndEveryOneIsReachedAtEverySize) {
    writePicture(23, 4);
    open();
    ASSERT_EQ(board()->liveCount(), 23);
    std::vector<std::string> problems;
    for (const auto& size : testing_support::kLayoutSizes) {
        resize(size.width, size.height);
        frames(2);
        const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
        press("1");  // back to the first row
        if (testing_support::swatchesSeen() < 8) problems.push_back(at + ": fewer than 8 colours in sight");
        if (size.width < size.height && board()->rows() < 2)
            problems.push_back(at + ": one row of 23 colours");
        for (const auto& p : testing_support::pickEveryColour(engine, at)) problems.push_back(p);
    }
    for (const auto& p : testing_support::sweepLayout(engine)) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

// A finger dragged up over the swatches scrolls the rows (the slider follows) and selects nothing.
TEST_F(PaletteScreenTest, ADragOverThePaletteScrollsItsRowsAndPicksNothing) {
    writePicture(23, 4);
    open();
    const Vector2 start = testing_support::rectOf(*board()->buttonOf(8)->gameObject()).center();
    engine.input().queueMouseDown(0, start);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
        engine.input().queueMouseMove({start.x, start.y + 16.f * static_cast<float>(i)});
        frames(1);
    }
    engine.input().queueMouseUp(0, {start.x, start.y + 160});
    frames(2);
    EXPECT_EQ(player()->selectedColorID(), 1);
    EXPECT_GT(board()->colorsBoardMask->anchoredPosition().y, 100.f);
    auto* slider = engine::GameObject::findIn("ColorBarSlider", false)->getComponent<engine::Slider>();
    EXPECT_GT(slider->value(), 20.f);
}

TEST_F(PaletteScreenTest, AUsedUpColourLeavesNoGapAndTheStripLosesARowWhenItCan) {
    writePicture(8, 4);  // 8 colours: two rows of 7 and 1 in a 540-wide window
    open();
    ASSERT_EQ(board()->rows(), 2);
    const float stripBefore = testing_support::rectOf(*engine::GameObject::find("PaletteArea")).height;
    auto centre = [&](int k) {
        return testing_support::rectOf(*board()->buttonOf(k)->gameObject()).center();
    };
    const Vector2 slot2 = centre(2) - centre(1);
    paintColour(2);
    frames(2);
    EXPECT_EQ(board()->rows(), 1);
    // Colour 3 moved into colour 2's place; the strip gave its second row back to the board.
    EXPECT_NEAR((centre(3) - centre(1)).x, slot2.x, 0.5f);
    EXPECT_NEAR((centre(3) - centre(1)).y, slot2.y, 0.5f);
    EXPECT_LT(testing_support::rectOf(*engine::GameObject::find("PaletteArea")).height, stripBefore);
    EXPECT_TRUE(testing_support::pickEveryColour(engine, "540x960").empty());
}

TEST_F(PaletteScreenTest, NumberKeysAndTabPickColoursAndBringThemIntoView) {
    writePicture(23, 4);
    open();
    paintColour(4);
    frames(1);
    const struct {
        const char* key;
        bool shift;
        int selected;
    } steps[] = {
        {"3", false, 3},   {"0", false, 10},  {"Keypad 7", false, 7}, {"4", false, 7},   // 4 is used up
        {"Tab", false, 8}, {"Tab", true, 7},  {"5", false, 5},        {"Tab", true, 3},  // skips 4
        {"1", false, 1},   {"Tab", true, 23}, {"Tab", false, 1}};
    for (const auto& s : steps) {
        press(s.key, s.shift);
        EXPECT_EQ(player()->selectedColorID(), s.selected) << s.key << (s.shift ? " with shift" : "");
        EXPECT_TRUE(board()->shown(*board()->buttonOf(player()->selectedColorID()))) << s.key;
    }
}

TEST_F(PaletteScreenTest, ABoosterPutsTheSelectedColourAsideAndGivesItBack) {
    writePicture(6, 4);
    open();
    SkillController* s = skills();
    board()->buttonOf(2)->selectColorID();
    s->chooseBomb();  // armed: taps do not paint, colour 2 waits beside
    ASSERT_NE(s->bombImg, nullptr);
    EXPECT_EQ(s->bombImg->sprite()->texture->name, "booster-bomb-armed");  // the shipped icon, lit
    EXPECT_EQ(player()->selectedColorID(), -1);
    EXPECT_EQ(board()->buttonOf(2)->look(), ColorBtn::Look::Held);
    s->chooseBomb();  // disarmed: colour 2 is back
    EXPECT_EQ(s->bombImg->sprite()->texture->name, "booster-bomb");
    EXPECT_EQ(player()->selectedColorID(), 2);
    EXPECT_EQ(board()->buttonOf(2)->look(), ColorBtn::Look::Selected);

    s->choosePaint();
    tapCellOf(2);  // the bucket uses colour 2 up: the nearest colour left takes its place
    EXPECT_FALSE(s->isPainting);
    EXPECT_EQ(board()->buttonOf(2), nullptr);
    EXPECT_EQ(player()->selectedColorID(), 3);

    s->choosePaint();
    board()->buttonOf(5)->selectColorID();  // picked while armed: the bucket stays armed, 5 is kept
    EXPECT_TRUE(s->isPainting);
    tapCellOf(6);  // the bucket uses up colour 6, the selection stays where the player put it
    EXPECT_EQ(board()->buttonOf(6), nullptr);
    EXPECT_EQ(player()->selectedColorID(), 5);
    EXPECT_EQ(board()->buttonOf(3)->look(), ColorBtn::Look::Normal);
}

TEST_F(PaletteScreenTest, TheSelectedColourShowsItsLocatorFromTenCellsLeft) {
    writePicture(3, 12);
    open();
    auto marks = [&] {
        std::vector<bool> shown;
        for (int k = 1; k <= 3; ++k) shown.push_back(board()->buttonOf(k)->locatorShown());
        return shown;
    };
    paintColour(1, 1);  // 11 left
    frames(1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
    paintColour(1, 1);  // 10 left
    frames(1);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
    paintColour(3, 5);  // not selected: no mark until it is
    board()->buttonOf(3)->selectColorID();
    frames(1);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
}

TEST_F(PaletteScreenTest, APulseBringsTheSwatchIntoViewAndSettlesBack) {
    writePicture(23, 4);
    open();
    ColorBtn* far = board()->buttonOf(23);
    ASSERT_FALSE(board()->shown(*far));
    board()->pulse(23);
    EXPECT_TRUE(board()->shown(*far));
    frames(8);
    EXPECT_TRUE(far->pulsing());
    EXPECT_GT(far->face->localScale().x, 1.05f);
    frames(60);
    EXPECT_FALSE(far->pulsing());
    EXPECT_FLOAT_EQ(far->face->localScale().x, 1.f);
    board()->pulse(99);  // no such colour: nothing happens
}

// Every swatch's number reads at 4.5:1 or better, the light and dark ones and the mid-greys between.
TEST_F(PaletteScreenTest, SwatchNumbersReadOnLightAndDarkSwatches) {
    writePicture(2, 4);
    open();
    ColorBtn* btn = board()->buttonOf(1);
    for (Color32 c : {Color32{255, 255, 255, 255}, Color32{0, 0, 0, 255}, Color32{119, 119, 119, 255},
                      Color32{118, 118, 118, 255}, Color32{255, 230, 0, 255}, Color32{0, 40, 200, 255},
                      Color32{230, 50, 70, 255}, Color32{255, 204, 170, 255}}) {
        btn->setColorBtn(engine::Color::fromBytes(c), 1);
        EXPECT_GE(
            engine::contrastRatio(btn->image->color().toBytes(), btn->colorNumberTxt->color().toBytes()),
            engine::kTextContrast)
            << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

}  // namespace
