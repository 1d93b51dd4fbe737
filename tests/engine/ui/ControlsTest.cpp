#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiControls : public testing_support::UiTest {
protected:
    // A 200-wide slider at (100, 100) with a fill over the whole track.
    Slider* slider(std::vector<float>* heard) {
        RectTransform* rt = box("Slider", root(), 100, 100, 200, 20);
        rt->gameObject()->addComponent<Image>();
        auto* s = rt->gameObject()->addComponent<Slider>();
        RectTransform* area = Ui::rect("Fill Area", rt);
        area->stretchToParent();
        RectTransform* fill = Ui::rect("Fill", area);
        fill->setSizeDelta({0, 0});
        s->setFillRect(fill);
        if (heard) s->onValueChanged.addListener([heard](float v) { heard->push_back(v); });
        return s;
    }
};

TEST_F(UiControls, SliderClampsAndNotifiesOnlyRealChanges) {
    std::vector<float> heard;
    Slider* s = slider(&heard);
    s->setMaxValue(100);
    s->setMinValue(10);  // the value 0 is raised to the new minimum, and that is a change
    EXPECT_FLOAT_EQ(s->value(), 10);
    s->setValue(250);
    s->setValue(250);  // no change, no call
    s->setValue(-5);
    s->setWholeNumbers(true);
    s->setValue(42.6f);
    s->setValueWithoutNotify(50);
    EXPECT_EQ(heard, (std::vector<float>{10, 100, 10, 43}));
    EXPECT_FLOAT_EQ(s->normalizedValue(), (50.f - 10) / 90);
    EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, (50.f - 10) / 90);
    s->setMaxValue(30);  // the range shrinks under the value
    EXPECT_FLOAT_EQ(s->value(), 30);
    EXPECT_EQ(heard.back(), 30);
}

TEST_F(UiControls, SliderFollowsPressAndDragWithoutThreshold) {
    std::vector<float> heard;
    Slider* s = slider(&heard);
    s->setMaxValue(100);
    down({150, 110});  // a quarter along the track
    EXPECT_FLOAT_EQ(s->value(), 25);
    moveTo({152, 110});  // a tiny move already drags a slider
    EXPECT_FLOAT_EQ(s->value(), 26);
    moveTo({500, 110});  // past the end: clamped
    up({500, 110});
    EXPECT_FLOAT_EQ(s->value(), 100);
    s->setDirection(SliderDirection::RightToLeft);
    tap({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 75);
}

TEST_F(UiControls, ToggleNotifiesFromCodeAndClicks) {
    RectTransform* rt = box("Toggle", root(), 0, 0, 50, 50);
    rt->gameObject()->addComponent<Image>();
    auto* t = rt->gameObject()->addComponent<Toggle>();
    RectTransform* check = Ui::rect("Checkmark", rt, {40, 40});
    t->setGraphic(check->gameObject()->addComponent<Image>());
    std::vector<bool> heard;
    t->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    t->setIsOn(false);
    t->setIsOn(false);
    EXPECT_FALSE(t->graphic()->enabled());
    tap({25, 25});
    t->setIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_FALSE(t->isOn());
}

class UiScroll : public testing_support::UiTest {
protected:
    ScrollRect* list = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;

    // A 100x300 view at (0, 0) over a 100x1000 column pinned to the view's top.
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* view = box("Scroll View", root(), 0, 0, 100, 300);
        view->gameObject()->addComponent<Image>();
        list = view->gameObject()->addComponent<ScrollRect>();
        list->setAxes(false, true);
        content = Ui::rect("Content", view, {100, 1000});
        content->setAnchors({0, 1}, {0, 1});
        content->setPivot({0, 1});
        content->setAnchoredPosition({0, 0});
        list->setContent(content);
        button("Tile", 0, -100, 100, 100, &clicks, content)->transform();
        static_cast<RectTransform*>(content->getChild(0))->setAnchors({0, 1}, {0, 1});
    }
    void drag(Vector2 from, Vector2 to, int steps) {
        down(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
};

TEST_F(UiScroll, DragMovesContentAndIsNotAClickOnTheTileUnderneath) {
    list->setMovementType(MovementType::Clamped);
    list->setInertia(false);
    drag({50, 250}, {50, 400}, 5);  // the tile sits at the top of the view
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
    EXPECT_EQ(clicks, 0);
    drag({50, 50}, {50, 1500}, 10);  // far past the end: stops there
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 700);
    EXPECT_FLOAT_EQ(list->verticalNormalizedPosition(), 0);
    list->setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    tap({50, 250});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScroll, ElasticEndSpringsBackAndInertiaCarriesOn) {
    drag({50, 100}, {50, 20}, 4);  // pull down past the top
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -80);  // the rubber band gives less than the pointer moved
    frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    drag({50, 50}, {50, 250}, 4);  // a quick flick up
    float released = content->anchoredPosition().y;
    frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    frames(600);
    EXPECT_LE(content->anchoredPosition().y, 700.5f);
    EXPECT_EQ(list->velocity(), Vector2{});
}

TEST_F(UiScroll, WheelScrollsTheList) {
    list->setScrollSensitivity(20);
    list->setMovementType(MovementType::Clamped);
    engine.input().queueMouseMove({50, 150});
    engine.input().queueScroll({0, -3});  // wheel down: further down the list
    frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 60);
    engine.input().queueScroll({0, 10});
    frames(1);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

// A library page: a masked viewport over a two-column grid of tiles, scrolled, then a tile tapped.
TEST_F(UiControls, ScrolledGridTilesAreHitOnlyInsideTheViewport) {
    RectTransform* view = box("Scroll View", root(), 0, 100, 220, 300);
    view->gameObject()->addComponent<Image>();
    view->gameObject()->addComponent<RectMask>();
    auto* list = view->gameObject()->addComponent<ScrollRect>();
    list->setAxes(false, true);
    list->setMovementType(MovementType::Clamped);
    list->setScrollSensitivity(1);
    RectTransform* content = Ui::rect("Content", view, {220, 20 * 110});
    content->setAnchors({0, 1}, {0, 1});
    content->setPivot({0, 1});
    content->setAnchoredPosition({0, 0});
    list->setContent(content);
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 100});
    grid->setSpacing({10, 10});
    grid->setConstraint(GridConstraint::FixedColumnCount, 2);
    std::vector<int> tapped;
    for (int i = 0; i < 40; ++i) {
        Button* b = button("Tile", 0, 0, 10, 10, nullptr, content);
        b->onClick.addListener([&tapped, i] { tapped.push_back(i); });
    }
    frames(1);
    tap({50, 350});  // top-left cell of the view: tile 0
    engine.input().queueMouseMove({50, 350});
    engine.input().queueScroll({0, -550});  // five rows further down
    frames(1);
    tap({160, 350});  // now the top-right cell shows tile 11
    tap({160, 50});   // a tile lies there, but outside the viewport
    EXPECT_EQ(tapped, (std::vector<int>{0, 11}));
}

}  // namespace
