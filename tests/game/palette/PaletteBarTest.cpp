/*
 * Checks the bar of colour buttons in a running coloring scene: how the buttons are laid out, what
 * happens when a colour is used up, and which progress announcements appear. Each scene test first
 * calls open, which writes a small PNG, loads it as a picture and fills the fixture's pointers.
 * After that paintColour paints cells through the player's board, and the test reads the buttons,
 * mask width or text that result. The slider test at the end stands apart: it builds two bare
 * objects and calls the control by hand.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/palette/ColorBarSlider.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"
#include "game/palette/Congratulation_UIAnouncement.h"
#include "game/palette/ProgressBar.h"
#include "tests/game/support/ColoringSceneFixture.h"

using engine::Color32;
using namespace hueworks;

class PaletteBarTest : public hueworks_test::ColoringSceneTest {
protected:
    // Plain pointers into the opened scene. They own nothing and stay null until open fills them,
    // so a test must call open before paintColour or any check.
    Player* player = nullptr;
    Importer* importer = nullptr;
    ColorsBoard* board = nullptr;
    ProgressBar* progress = nullptr;
    engine::RectTransform* mask = nullptr;
    engine::Text* announcement = nullptr;

    // Writes the picture (rows top to bottom), opens it in the coloring scene and lets the opening end.
    void open(const std::vector<Color32>& rows, int w, int h) {
        const auto png = engine::PngCodec::encode(w, h, rows.data());
        engine::FileSystem::createDirectory(user("DefaultArts/Animal"));
        engine::FileSystem::writeAllBytes(user("DefaultArts/Animal/1_1.png"), png);
        openPicture("Animal", "1_1");
        frames(150);
        player = ColoringSceneTest::player();
        importer = player->importer.get();
        board = player->colorsBoard.get();
        progress = player->progressBar.get();
        mask = board->colorsBoardMask.get();
        announcement = progress->congratulation_UIAnouncement->text.get();
    }

    // Paints up to count uncoloured cells of one colour, in the order of the importer's list.
    // Cells already coloured are skipped without being counted, so repeated calls carry on where
    // the last one stopped: 6, then 1, then 4 leaves 11 painted. The default count is far above
    // the size of these pictures and so means every cell left.
    void paintColour(int colorID, int count = 1 << 30) {
        for (const auto& ref : importer->listPixel()) {
            Pixel* cell = ref.get();
            if (count == 0) return;
            if (!cell || cell->isColored() || cell->colorID != colorID) continue;
            player->board->paint(*cell);
            --count;
        }
    }

    // Read from the top right, the cells give white and then c1 to c5 in order. c1 covers three
    // cells and the other four colours two each.
    static std::vector<Color32> fiveColours() {
        const Color32 W{255, 255, 255}, c1{0, 0, 0}, c2{255, 0, 0}, c3{0, 255, 0}, c4{0, 0, 255},
            c5{255, 255, 0};
        // Cells run right to left: the top row's rightmost pixel is cell 0.
        return {c5, c4, c3, c2, c1, W,  //
                c1, c1, c2, c3, c4, c5};
    }
};

TEST_F(PaletteBarTest, OneButtonPerColourColourOneSelected) {
    open(fiveColours(), 6, 2);
    ASSERT_EQ(board->listColorBtn.size(), 5u);
    for (int k = 1; k <= 5; ++k) {
        ColorBtn* btn = board->listColorBtn[k - 1].get();
        EXPECT_EQ(btn->gameObject()->name(), "ColorBtn_" + std::to_string(k));
        EXPECT_FLOAT_EQ(
            btn->transform()->localPosition().x - board->listColorBtn[0]->transform()->localPosition().x,
            150.f * (k - 1));
    }
    EXPECT_FLOAT_EQ(mask->sizeDelta().x, 750.f);  // as wide as its buttons
    EXPECT_EQ(player->selectedColorID(), 1);
    EXPECT_EQ(board->listColorBtn[0]->look(), ColorBtn::Look::Selected);
    EXPECT_TRUE(board->listColorBtn[0]->colorNumberTxt->bold());
    EXPECT_FALSE(board->listColorBtn[1]->colorNumberTxt->bold());
}

// A used-up colour's button goes and the others close up, in the list's slots and on the bar alike.
TEST_F(PaletteBarTest, UsedUpColourLeavesItsSlotAndTheRestCloseUp) {
    open(fiveColours(), 6, 2);
    board->listColorBtn[2]->selectColorID();  // colour 3
    paintColour(3);
    frames(1);
    EXPECT_EQ(board->listColorBtn.size(), 5u);
    // The slot is emptied, not erased, so colour k stays at index k - 1 and the lookups below
    // still hold.
    EXPECT_FALSE(board->listColorBtn[2]);
    EXPECT_EQ(player->selectedColorID(), 4);  // walk right
    const float first = board->listColorBtn[0]->transform()->localPosition().x;
    EXPECT_FLOAT_EQ(board->listColorBtn[3]->transform()->localPosition().x - first,
                    300.f);  // colour 4 in 3's place
    // Four buttons of 150 remain, so 4 × 150 = 600; once colour 5 goes too, 3 × 150 = 450.
    EXPECT_FLOAT_EQ(mask->sizeDelta().x, 600.f);
    player->board->select(-1);  // a booster is chosen
    paintColour(5);             // its button goes silently, nothing gets selected
    frames(1);
    EXPECT_EQ(player->selectedColorID(), -1);
    EXPECT_FALSE(board->listColorBtn[4]);
    EXPECT_FLOAT_EQ(mask->sizeDelta().x, 450.f);
}

TEST_F(PaletteBarTest, CelebratesThirtyAndSixtyOnceWithRoundHalfEven) {
    // 20 colourable cells of one colour (a 7×3 picture with a white top-right cell).
    std::vector<Color32> rows(21, Color32{0, 0, 0});
    rows[6] = Color32{255, 255, 255};
    open(rows, 7, 3);
    paintColour(1, 6);  // 6 × 10 / 20 = 3
    EXPECT_EQ(announcement->text(), "You have complete 30% of the picture!");
    EXPECT_TRUE(progress->congrate30);
    // Clearing the text makes a repeat visible: a second announcement would leave it filled again.
    announcement->setText("");
    paintColour(1, 1);  // 3.5 → 4
    EXPECT_EQ(announcement->text(), "");
    paintColour(1, 4);  // 11: 5.5 → 6
    EXPECT_EQ(announcement->text(), "You have complete 60% of the picture!");
    announcement->setText("");
    // Both 11 and 13 cells round to six tenths, so rounding alone would celebrate 60% twice.
    paintColour(1, 2);  // 13: 6.5 → 6, not again
    EXPECT_EQ(announcement->text(), "");
    EXPECT_EQ(progress->pixelText->text(), ProgressBar::progressText(13, 20));
}

TEST(ColorBarSliderMath, PositionsTheBar) {
    engine::Engine engine;
    auto* barObj = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "bar", nullptr);
    auto* bar = static_cast<engine::RectTransform*>(barObj->transform());
    bar->setSizeDelta({1000, 300});
    auto* sliderObj =
        engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), "slider", nullptr);
    auto* slider = sliderObj->addComponent<engine::Slider>();
    slider->setMaxValue(100);
    auto* control = sliderObj->addComponent<ColorBarSlider>();
    control->slider = slider;
    control->boardTransform = bar;
    // Moving the slider from 0 to 100 shifts the bar 500 to the left, from 540 to 40. The control
    // is called directly, so no frame has to run.
    for (auto [value, x] : {std::pair{100.f, 40.f}, {0.f, 540.f}}) {
        slider->setValue(value);
        control->sliderControl();
        EXPECT_FLOAT_EQ(bar->position().x, x);
    }
}
