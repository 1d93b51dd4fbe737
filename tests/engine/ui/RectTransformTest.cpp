/*
 * These tests check how anchors, pivot, anchored position and size delta turn into a rectangle on
 * screen, and that the values can be read back unchanged. Anchors are fractions of the parent, so
 * the same settings give new rectangles when the screen changes size. The fixture supplies an
 * 800x600 canvas as the parent. The later tests change the screen size or the canvas scale to
 * separate canvas units from pixels.
 */
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// One row of the table below. The fields are filled by position, so their order must match the
// rows.
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Rect world;  // on an 800x600 canvas
};

class RectLayout : public testing_support::UiTest {};

TEST_F(RectLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    // The size is the span between the anchors plus the size delta, and the pivot sits at the
    // anchored position from the anchor point. In "middle half" the anchors span x from 200 to
    // 600, so the width is 400 + 0, and the left edge is 200 + 5 = 205.
    const std::vector<LayoutCase> cases = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {690, 530, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {0, 490, 800, 100}},
        {"middle half", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {5, 5}, {0, 40}, {205, 305, 400, 40}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the test output, since the checks are shared by the whole
        // table.
        SCOPED_TRACE(c.what);
        RectTransform* rt = Ui::rect(c.what, root());
        rt->setAnchors(c.anchorMin, c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->worldRect(), c.world);
        EXPECT_EQ(rt->anchoredPosition(), c.anchored);
        auto corners = rt->worldCorners();
        // Corner 0 is the bottom left and corner 2 the top right.
        EXPECT_EQ(Vector2(corners[0]), c.world.min());
        EXPECT_EQ(Vector2(corners[2]), c.world.max());
    }
}

TEST_F(RectLayout, OffsetsAndWorldPositionAgreeWithAnchoredPosition) {
    RectTransform* rt = Ui::rect("R", root());
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({10, 20});
    rt->setOffsetMax({-30, -40});
    // Offsets are measured from the matching anchor corner, so the margins are 10 left, 20 below,
    // 30 right and 40 above: 800 - 40 = 760 wide and 600 - 60 = 540 high.
    EXPECT_EQ(rt->worldRect(), (Rect{10, 20, 760, 540}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    // The size delta is the upper offset less the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, -60}));

    // Setting the world position moves the pivot there, like any transform.
    RectTransform* b = Ui::rect("B", root(), {50, 50});
    b->setPosition({100, 100, 0});
    // The pivot is in the middle, so a 50 wide box centred on 100 starts at 75. Its anchor is the
    // canvas centre (400, 300), which makes the anchored position (-300, -200).
    EXPECT_EQ(b->worldRect(), (Rect{75, 75, 50, 50}));
    EXPECT_EQ(b->anchoredPosition(), (Vector2{-300, -200}));
}

TEST_F(RectLayout, ScreenResizeKeepsAnchoredPositionsAndStretches) {
    RectTransform* bar = Ui::rect("Bar", root());
    bar->setAnchors({0, 1}, {1, 1});
    bar->setPivot({0.5f, 1});
    bar->setSizeDelta({-20, 100});
    RectTransform* icon = Ui::rect("Icon", bar, {40, 40});
    icon->setAnchors({1, 0.5f}, {1, 0.5f});
    icon->setAnchoredPosition({-30, 0});
    // Constant pixel size keeps one unit at one pixel, so the canvas itself grows to 1000x700
    // rather than being scaled.
    canvas->getComponent<CanvasScaler>()->setScaleMode(UiScaleMode::ConstantPixelSize);
    RenderModule::current().setScreenSize(1000, 700);
    frames(1);
    EXPECT_EQ(bar->worldRect(), (Rect{10, 600, 980, 100}));
    // The icon hangs on the bar's right edge at 990, so its centre is at 960 and its left edge at
    // 940. Vertically it is centred on the bar at 650.
    EXPECT_EQ(icon->worldRect(), (Rect{940, 630, 40, 40}));
    EXPECT_EQ(icon->anchoredPosition(), (Vector2{-30, 0}));
}

TEST_F(RectLayout, CanvasScalerMapsReferenceUnitsToPixels) {
    auto* scaler = canvas->getComponent<CanvasScaler>();
    scaler->setReferenceResolution({400, 300});  // half the screen: one unit is two pixels
    RectTransform* rt = Ui::rect("R", root(), {100, 50});
    EXPECT_EQ(root()->size(), (Vector2{400, 300}));
    // The size of the root is in canvas units, but world rectangles are in pixels. In units the
    // box starts at (150, 125); doubled, that is (300, 250), and 100x50 becomes 200x100.
    EXPECT_EQ(rt->worldRect(), (Rect{300, 250, 200, 100}));
}

}  // namespace
