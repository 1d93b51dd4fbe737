// The display options on an open board, each switched while the picture is open: night mode restyles
// every cell, the preview and the area around the board; the number size resizes every number;
// colour-blind help marks the swatches and, zoomed in, the selected colour's cells, and names a swatch's
// colour under the mouse; reduced motion makes the hint jump and the wrong-tap flash stand still while
// the time-lapse still plays.
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/input/CellHint.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/BoardGrid.h"
#include "game/look/CellMarks.h"
#include "game/look/CellPatterns.h"
#include "game/palette/ColorBtn.h"
#include "game/palette/ColorNameTip.h"
#include "game/palette/ColorsBoard.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/BoardLook.h"
#include "game/theme/ColorNames.h"
#include "game/theme/Theme.h"
#include "tests/game/support/ColoringSceneFixture.h"

using namespace hueworks;
using engine::Color;
using engine::Color32;

namespace {

// The tests drive an open coloring scene through DisplaySettings, set either before or after the
// picture opens, and read the outcome from the live cells, palette buttons, camera and draw lists.
// The helpers pick cells by colour or state instead of by fixed index, and what find returns feeds
// cell, paint and previewTexel. Some results are read straight after the settings call, others
// only after frames have run.
class DisplayOptionsBoardTest : public hueworks_test::ColoringSceneTest {
protected:
    Pixel* cell(int i) const { return player()->cellAt(i); }
    // The first cell of the picture that test() accepts.
    int find(const std::function<bool(const Pixel&)>& test) const {
        // Gives the cell's own index, the one cellAt takes, and not its place in the list. Empty
        // references are skipped, and -1 means that no cell matched, so callers check the result
        // before passing it to cell.
        for (const auto& ref : player()->importer->listPixel())
            if (const Pixel* p = ref.get(); p && test(*p)) return p->index();
        return -1;
    }
    // Rounded to bytes so that it compares exactly with the byte colours of the theme, without a
    // float tolerance.
    static Color32 tint(const Pixel* p) { return p->spriteRenderer->color.toBytes(); }
    // The preview has one texel per cell, but its order can differ from the cells' order, hence
    // the mapping through enginePixelOf. The result is split row by row: in a grid 10 wide, t = 23
    // is column 3 of row 2.
    Color32 previewTexel(int i) const {
        const auto& grid = player()->importer->grid();
        const int t = PixelGrid::enginePixelOf(i, grid.width, grid.height);
        return player()->veilPreview->sprite()->texture->getPixel(t % grid.width, t / grid.width);
    }
    void paint(int i) { player()->board->paint(*cell(i)); }
};

TEST_F(DisplayOptionsBoardTest, NightModeRestylesTheOpenBoardLiveAndBack) {
    openPicture("Animal", "1_1");
    const int selected = player()->selectedColorID();
    const int mine = find([&](const Pixel& p) { return p.colorID == selected; });
    const int other = find([&](const Pixel& p) { return p.colorID > 0 && p.colorID != selected; });
    // Because find returns the first match, leaving out the cell already taken as other yields a
    // second one. Painting it then leaves other unpainted for the comparison below.
    const int painted =
        find([&](const Pixel& p) { return p.colorID > 0 && p.colorID != selected && p.index() != other; });
    const int white = find([](const Pixel& p) { return p.colorID == 0; });
    ASSERT_TRUE(mine >= 0 && other >= 0 && painted >= 0 && white >= 0);
    paint(painted);
    auto* area =
        engine::GameObject::findIn("GamePlayCanvas/PaletteArea", false)->getComponent<engine::Image>();

    // Going to day and then to night again shows that a switch leaves nothing behind from the look
    // before it.
    for (const bool night : {true, false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        DisplaySettings::setNightMode(night);
        frames(1);
        const Theme& theme = Theme::of(night);
        const BoardColours& look = theme.board;
        EXPECT_EQ(tint(cell(other)), look.unpainted);
        EXPECT_EQ(cell(other)->numberText->color.toBytes(), look.numberInk);
        EXPECT_EQ(tint(cell(mine)), look.selected);
        EXPECT_EQ(cell(mine)->numberText->color.toBytes(), look.numberOnSelected);
        EXPECT_EQ(tint(cell(painted)), cell(painted)->color) << "painted cells keep their true colour";
        EXPECT_EQ(tint(cell(white)), look.whiteCell);
        EXPECT_EQ(camera()->backgroundColor.toBytes(), look.background);
        EXPECT_EQ(player()->bg_map->color.toBytes(), look.panArea);
        EXPECT_EQ(engine::GameObject::find("boardGrid")->getComponent<hueworks::BoardGrid>()->lineColor,
                  look.gridLine);
        EXPECT_EQ(area->color().toBytes(), theme[UiRole::Surface].withAlpha(0.95f).toBytes());
        // The preview in this look's greys, and clear over the selected colour's cells.
        const Color32 g = previewTexel(other);
        // An unselected colour's texel is opaque. Its red channel alone is compared with the
        // limits, as the three channels of a grey are equal.
        EXPECT_EQ(g.a, 255);
        EXPECT_GE(g.r, look.previewDarkest);
        EXPECT_LE(g.r, look.previewLightest);
        EXPECT_EQ(previewTexel(mine).a, 0);
    }
}

TEST_F(DisplayOptionsBoardTest, NumberSizeResizesEveryNumberAtOnce) {
    openPicture("Animal", "1_1");
    const int any = find([](const Pixel& p) { return p.colorID > 0; });
    // Measured before any size is set, as the base for the ratios below. The Normal case expects
    // ratio 1, so the test relies on starting at the normal size.
    const float normal = cell(any)->numberText->characterSize();
    const struct {
        NumberSize size;
        float ratio;
    } cases[] = {
        {NumberSize::Large, 0.74f / 0.6f}, {NumberSize::Small, 0.46f / 0.6f}, {NumberSize::Normal, 1}};
    for (const auto& c : cases) {
        // No frame runs between this call and the check, so the numbers must be resized within the
        // call. Large expects 0.74 / 0.6, about 1.233 times the base, and Small about 0.767 times.
        DisplaySettings::setNumberSize(c.size);
        for (const auto& ref : player()->importer->listPixel())
            ASSERT_NEAR(ref->numberText->characterSize(), normal * c.ratio, 1e-6f) << ref->index();
    }
    // A board opened with a size set starts with it.
    DisplaySettings::setNumberSize(NumberSize::Large);
    // Leaving destroys nothing the test still needs: any is an index, not a pointer, and the same
    // picture has the same cell at it when reopened.
    leave();
    openPicture("Animal", "1_1");
    EXPECT_NEAR(cell(any)->numberText->characterSize(), normal * 0.74f / 0.6f, 1e-6f);
}

TEST_F(DisplayOptionsBoardTest, ColourBlindHelpMarksSwatchesAndCellsAndNamesTheColourUnderTheMouse) {
    openPicture("Animal", "1_1");  // seven colours
    ColorsBoard* board = player()->colorsBoard.get();
    auto* patterns = engine::GameObject::find("cellPatterns")->getComponent<CellPatterns>();
    auto* tip = engine::GameObject::find("GamePlayCanvas")->getComponent<ColorNameTip>();
    ASSERT_TRUE(patterns && tip);
    for (const auto& btn : board->listColorBtn) EXPECT_FALSE(btn->patternShown());
    EXPECT_FALSE(patterns->shown());

    DisplaySettings::setColorBlindHelp(true);
    std::set<std::string> glyphs;
    // The buttons are read with no frame in between, so switching the help on must reach them at
    // once.
    for (const auto& btn : board->listColorBtn) {
        EXPECT_TRUE(btn->patternShown()) << btn->colorID;
        glyphs.insert(btn->pattern->text());
    }
    EXPECT_EQ(glyphs.size(), board->listColorBtn.size()) << "a glyph of its own for every colour";

    // Zoomed out the cells carry no marks; zoomed in, the selected colour's unpainted cells in view do.
    EXPECT_TRUE(patterns->markedCells(engine::WorldView::of(*camera())).empty());
    const int first = find([&](const Pixel& p) { return p.colorID == player()->selectedColorID(); });
    auto* zoom = engine::GameObject::find("Main Camera")->getComponent<ZoomInZoomOut>();
    // The view size is half the visible height in world units, and a cell is 0.1 units wide, so
    // this asks for cells of 32 pixels. With a view 960 pixels high it is 0.1 * 960 / 64 = 1.5,
    // which gives 960 / 3 = 320 pixels per unit.
    zoom->showView(cell(first)->transform()->position(), 0.1f * camera()->pixelRect().height / (2 * 32));
    frames(1);
    // Confirms that the zoom reached the cell size from which marks appear, so an empty list below
    // cannot be put down to the camera.
    ASSERT_GE(0.1f * camera()->pixelsPerUnitY(), CellPatterns::kFromPixels);
    const std::vector<int> marked = patterns->markedCells(engine::WorldView::of(*camera()));
    // An empty list would let the loop pass without checking a cell, and front() needs an element.
    ASSERT_FALSE(marked.empty());
    for (int i : marked) {
        EXPECT_EQ(cell(i)->colorID, player()->selectedColorID());
        EXPECT_FALSE(cell(i)->isColored());
    }
    paint(marked.front());
    // The list follows the cells' state at the time of the call: with the camera unmoved and no
    // frame run, exactly the painted cell drops out.
    EXPECT_EQ(patterns->markedCells(engine::WorldView::of(*camera())).size(), marked.size() - 1);

    ColorBtn* swatch = board->buttonOf(3);
    const engine::Vector2 at = static_cast<engine::RectTransform*>(swatch->transform())->worldRect().center();
    engine.input().queueMouseMove(at);
    frames(2);
    EXPECT_EQ(tip->shownColor(), 3);
    // listColor is indexed by colour id, the same id that buttonOf takes.
    EXPECT_EQ(tip->text->text(), ColorNames::nameOf(board->listColor[3]));
    EXPECT_TRUE(tip->tip->gameObject()->activeSelf());
    // Screen y grows upwards, so the tip's lower edge has to lie over the swatch's upper edge.
    EXPECT_GT(tip->tip->worldRect().yMin(),
              static_cast<engine::RectTransform*>(swatch->transform())->worldRect().yMax())
        << "above the swatch";

    // The mouse still rests on the swatch, so it is the setting that hides the tip, not the
    // pointer moving away.
    DisplaySettings::setColorBlindHelp(false);
    frames(1);
    EXPECT_FALSE(tip->tip->gameObject()->activeSelf());
    EXPECT_FALSE(swatch->patternShown());
    EXPECT_TRUE(patterns->markedCells(engine::WorldView::of(*camera())).empty());
}

// Over any swatch in any window the name stays off the progress count (in landscape the palette sits
// right under it) and inside the window.
TEST_F(DisplayOptionsBoardTest, TheColourNameNeverCoversTheProgressCount) {
    DisplaySettings::setColorBlindHelp(true);
    for (auto [w, h] : {std::pair{540, 960}, {1280, 800}, {2560, 1080}, {360, 640}}) {
        resize(w, h);
        openPicture("Animal", "4_1");  // many colours: rows of swatches under the count
        auto* tip = engine::GameObject::find("GamePlayCanvas")->getComponent<ColorNameTip>();
        auto* count = engine::GameObject::find("ProgressBar/pixelText");
        ASSERT_TRUE(tip && count);
        const engine::Rect countRect = static_cast<engine::RectTransform*>(count->transform())->worldRect();
        int named = 0;
        for (const auto& btn : player()->colorsBoard->listColorBtn) {
            if (!btn) continue;
            const auto* swatch = static_cast<engine::RectTransform*>(btn->transform());
            const engine::Rect area =
                static_cast<engine::RectTransform*>(swatch->parent()->parent())->worldRect();  // the mask
            // The pointer could not reach a swatch whose centre lies outside the mask.
            if (!area.contains(swatch->worldRect().center())) continue;  // scrolled out of sight
            engine.input().queueMouseMove(swatch->worldRect().center());
            frames(2);
            // Only swatches whose own name is showing are measured; the count taken here keeps the
            // test from passing when hardly any name came up.
            if (tip->shownColor() != btn->colorID) continue;
            ++named;
            const engine::Rect card = tip->tip->worldRect();
            EXPECT_FALSE(card.overlaps(countRect)) << w << "x" << h << " colour " << btn->colorID;
            EXPECT_LE(card.yMax(), static_cast<float>(h)) << w << "x" << h << " colour " << btn->colorID;
        }
        EXPECT_GE(named, 4) << w << "x" << h;
        leave();
    }
}

TEST_F(DisplayOptionsBoardTest, ReducedMotionMakesTheHintJumpAndTheFlashStandStillButTheTimeLapsePlays) {
    DisplaySettings::setReducedMotion(true);
    openPicture("Animal", "1_1");
    const engine::Vector3 start = camera()->transform()->position();
    auto* hint = engine::GameObject::find("Player")->getComponent<CellHint>();
    // Returns the index of the hinted cell, negative when there is none. The camera is read below
    // without running a frame, so the jump must be complete when this call returns.
    const int target = hint->showHint();
    ASSERT_GE(target, 0);
    EXPECT_FALSE(hint->flying()) << "no flight: the camera is there at once";
    const auto at = camera()->worldToScreenPoint(cell(target)->transform()->position());
    EXPECT_NE(camera()->transform()->position(), start);
    EXPECT_NEAR(at.x, camera()->pixelRect().center().x, 0.06f * camera()->pixelsPerUnitY());

    auto* marks = engine::GameObject::find("cellMarks")->getComponent<CellMarks>();
    marks->flash(target);
    std::vector<float> lefts;
    // Samples the leftmost quad corner six times, two frames apart, so a sideways shake would show
    // up as differing values. std::get throws on an item of another kind, so the marks have to be
    // plain quads.
    for (int f = 0; f < 6; ++f) {
        engine::DrawList list;
        marks->draw(list, engine::WorldView::of(*camera()));
        float left = 1e9f;
        for (const auto& item : list.items())
            left = std::min(left, std::get<engine::DrawQuad>(item).corners[0].x);
        lefts.push_back(left);
        frames(2);
    }
    for (float x : lefts) EXPECT_FLOAT_EQ(x, lefts.front()) << "the flash does not shake";

    player()->colorAll();
    frames(1);
    EXPECT_TRUE(player()->isReprogress()) << "the time-lapse plays";
    // Still replaying after 31 frames in all, which a replay finished in a single step would not
    // be.
    frames(30);
    EXPECT_TRUE(player()->isReprogress()) << "over time, not in one jump";
}

}  // namespace
