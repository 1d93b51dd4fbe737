// What the board answers besides painting, in the real coloring scene: a tap on a cell of another
// colour shakes it and pulses its swatch (nothing painted, nothing saved), the ring under the mouse, and
// the hint that finds the last cells of a colour on a 64 × 64 picture.
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/boosters/SkillController.h"
#include "game/endscreen/Confetti.h"
#include "game/input/CellHint.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/CellMarks.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorsBoard.h"
#include "tests/game/support/ColoringSceneFixture.h"

using namespace hueworks;
using engine::Vector2;

namespace {

class BoardFeedbackTest : public hueworks_test::ColoringSceneTest {
protected:
    CellMarks* marks() const { return engine::GameObject::find("cellMarks")->getComponent<CellMarks>(); }
    CellHint* hint() const { return engine::GameObject::find("Player")->getComponent<CellHint>(); }
    Pixel* cell(int i) const { return player()->cellAt(i); }
    Vector2 screenOf(int i) const {
        const auto s = camera()->worldToScreenPoint(cell(i)->transform()->position());
        return {s.x, s.y};
    }
    float cellPixels() const { return 0.1f * camera()->pixelsPerUnitY(); }
    // The first unpainted cell whose centre is in view and whose colour test() accepts.
    int cellInView(const std::function<bool(const Pixel&)>& test) const {
        const engine::Rect view = camera()->pixelRect();
        for (const auto& ref : player()->importer->listPixel())
            if (const Pixel* p = ref.get(); p && !p->isColored() && test(*p)) {
                const Vector2 s = screenOf(p->index());
                if (view.contains(s) && s.y > view.yMin() + 20 && s.y < view.yMax() - 20) return p->index();
            }
        return -1;
    }
    void zoomIn(int notches) {
        engine.input().queueMouseMove(camera()->pixelRect().center());
        frames(1);
        for (int i = 0; i < notches; ++i) {
            engine.input().queueScroll({0, 1});
            frames(1);
        }
    }
    void tap(Vector2 at) {
        engine.input().queueMouseDown(0, at);
        frames(1);
        engine.input().queueMouseUp(0, at);
        frames(2);
    }
    std::string orderFile() const { return user("ProgressArts/Animal/ColoredData/1_1"); }
    // Paints every unpainted cell of colorID but `keep`, as taps would.
    void paintAllBut(int colorID, int keep) {
        for (const auto& ref : player()->importer->listPixel())
            if (Pixel* p = ref.get(); p && !p->isColored() && p->colorID == colorID && p->index() != keep) {
                player()->board->paint(*p);
            }
    }
};

TEST_F(BoardFeedbackTest, ATapOnAnotherColourShakesTheCellAndPulsesItsSwatchButPaintsNothing) {
    openPicture("Animal", "1_1");
    zoomIn(2);
    const int selected = player()->selectedColorID();
    const int other = cellInView([&](const Pixel& p) { return p.colorID != selected; });
    ASSERT_GE(other, 0);
    const int otherColour = cell(other)->colorID;
    ColorBtn* swatch = player()->colorsBoard->buttonOf(otherColour);
    ASSERT_TRUE(engine::FileSystem::deleteFile(orderFile()));  // written once when the scene started
    tap(screenOf(other));
    EXPECT_TRUE(marks()->flashing(other));
    EXPECT_TRUE(swatch->pulsing()) << "the swatch of the cell's colour pulses";
    EXPECT_FALSE(cell(other)->isColored());
    EXPECT_TRUE(player()->listOrderColoring().empty());
    EXPECT_FALSE(engine::FileSystem::exists(orderFile())) << "nothing is saved";
    frames(60);
    EXPECT_FALSE(marks()->flashing(other)) << "a flash lasts a moment";
    EXPECT_FALSE(swatch->pulsing());

    // No flash for a tap that paints, nor for one that fires an armed booster.
    const int mine = cellInView([&](const Pixel& p) { return p.colorID == selected; });
    ASSERT_GE(mine, 0);
    tap(screenOf(mine));
    EXPECT_TRUE(cell(mine)->isColored());
    EXPECT_FALSE(marks()->flashing(mine));
    player()->skillController->chooseBomb();
    player()->colorsBoard->buttonOf(selected)->selectColorID();  // a colour picked with the bomb still armed
    const int bombed = cellInView([&](const Pixel& p) { return p.colorID != selected; });
    tap(screenOf(bombed));
    EXPECT_TRUE(cell(bombed)->isColored());
    EXPECT_FALSE(marks()->flashing(bombed));
}

// In a big window, where the opening view's cells are already 24 pixels, the hint still zooms in: to a
// twentieth of the view's shorter side.
TEST_F(BoardFeedbackTest, TheHintZoomsInToPlainCellsInEveryWindow) {
    for (auto [w, h] : {std::pair{360, 640}, {1920, 1080}, {2560, 1080}}) {
        resize(w, h);
        engine::FileSystem::deleteDirectory(user("ProgressArts/Animal"));  // a fresh picture each time
        openPicture("Animal", "1_1");
        const int colour = player()->selectedColorID();
        paintAllBut(colour, -1);  // the selection moves on: the next colour's cells are the ones to find
        const int opening = static_cast<int>(cellPixels());
        engine.input().queueKeyDown("H");
        frames(1);
        engine.input().queueKeyUp("H");
        frames(30);
        const engine::Rect view = camera()->pixelRect();
        ASSERT_GE(hint()->lastCell(), 0) << w << "x" << h;
        EXPECT_GE(cellPixels(), std::max(CellHint::kCellPixels, view.height / 20) - 0.01f)
            << w << "x" << h << ", opening at " << opening;
        leave();
    }
}

TEST_F(BoardFeedbackTest, TheMouseRingsTheUnpaintedCellUnderItOnceCellsAreTwelvePixels) {
    openPicture("Alphabet", "1_26");  // 64 cells across: under 12 pixels a cell in the opening view
    const int any = cellInView([](const Pixel&) { return true; });
    ASSERT_LT(cellPixels(), 12);
    engine.input().queueMouseMove(screenOf(any));
    frames(1);
    EXPECT_EQ(marks()->hover(), -1);
    zoomIn(4);
    ASSERT_GE(cellPixels(), 12);
    const int target = cellInView([](const Pixel&) { return true; });
    engine.input().queueMouseMove(screenOf(target));
    frames(1);
    EXPECT_EQ(marks()->hover(), target);
    engine.input().queueMouseMove({camera()->pixelRect().center().x, 10});  // over the palette
    frames(1);
    EXPECT_EQ(marks()->hover(), -1);
}

// Every cell of the selected colour but one painted, the camera far away: the hint flies to that cell
// within half a second, close enough for 24-pixel cells, and pulses it for two seconds.
TEST_F(BoardFeedbackTest, TheHintFindsTheLastCellOfAColourOnA64By64Picture) {
    openPicture("Alphabet", "1_26");
    ASSERT_EQ(player()->importer->grid().width, 64);
    const int colour = player()->selectedColorID();
    const auto& grid = player()->importer->grid();
    int last = -1;
    for (int i = grid.cellCount() - 1; i >= 0 && last < 0; --i)
        if (grid.colorIds[i] == colour) last = i;
    paintAllBut(colour, last);
    ASSERT_EQ(player()->listColorRemaining()[colour], 1);
    auto* zoom = engine::GameObject::find("Main Camera")->getComponent<ZoomInZoomOut>();
    zoom->showView({3, 3, -10}, zoom->maxCameraSize * 0.5f);  // the other side of the board
    frames(1);
    engine.input().queueKeyDown("H");
    frames(1);
    engine.input().queueKeyUp("H");
    frames(30);  // half a second
    EXPECT_FALSE(hint()->flying());
    EXPECT_EQ(hint()->lastCell(), last);
    const auto at = camera()->worldToScreenPoint(cell(last)->transform()->position());
    EXPECT_NEAR(at.x, camera()->pixelRect().center().x, 0.5f * cellPixels());
    EXPECT_NEAR(at.y, camera()->pixelRect().center().y, 0.5f * cellPixels());
    EXPECT_GE(cellPixels(), CellHint::targetCellPixels(camera()->pixelRect()) - 0.01f);
    frames(80);  // 1.85 s in
    EXPECT_TRUE(marks()->pulsing(last));
    frames(15);
    EXPECT_FALSE(marks()->pulsing(last));

    // With the colour used up but still selected (as after a restore), the hint selects the next colour
    // that has cells and goes to one of them; the hint button does the same as the key.
    player()->board->paint(*cell(last));
    player()->board->select(colour);
    engine::GameObject* button = engine::GameObject::find("hintBtn");
    ASSERT_NE(button, nullptr);
    const auto r = static_cast<engine::RectTransform*>(button->transform())->worldRect().center();
    tap(r);
    frames(30);
    const int next = player()->selectedColorID();
    EXPECT_NE(next, colour);
    EXPECT_GT(player()->listColorRemaining()[next], 0);
    ASSERT_GE(hint()->lastCell(), 0);
    EXPECT_EQ(cell(hint()->lastCell())->colorID, next);
    EXPECT_FALSE(cell(hint()->lastCell())->isColored());
}

TEST_F(BoardFeedbackTest, TheFinishRainsConfettiAcrossTheWindowForAMoment) {
    openPicture("Animal", "1_1");
    auto* confetti = engine::GameObject::findIn("confettiCanvas/confetti", false);
    ASSERT_NE(confetti, nullptr);
    EXPECT_FALSE(confetti->activeInHierarchy());
    player()->colorAll();
    frames(90);  // a second and a half into the fall
    ASSERT_TRUE(confetti->activeInHierarchy());
    engine::DrawList list;
    confetti->getComponent<Confetti>()->populate(list, std::nullopt);
    ASSERT_GT(list.size(), 60u);
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (const auto& item : list.items()) {
        const engine::Vector2 c = std::get<engine::DrawQuad>(item).corners[0];
        left = std::min(left, c.x), right = std::max(right, c.x), low = std::min(low, c.y),
        high = std::max(high, c.y);
    }
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    EXPECT_LT(left, 0.1f * w);
    EXPECT_GT(right, 0.9f * w);
    EXPECT_LT(low, 0.4f * h) << "falling down the window";
    EXPECT_GT(high, 0.8f * h) << "and still coming from the top";
    frames(150);
    EXPECT_FALSE(confetti->activeInHierarchy()) << "gone after a few seconds";
}

}  // namespace
