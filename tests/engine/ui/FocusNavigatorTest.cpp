// Keyboard and gamepad navigation on small screens built for the test: where a direction goes, when
// the focus appears, what presses it, how popups and scroll areas take it, and a holder's keys.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Sees what the UI left of a frame's keys: whether Return still reads as pressed.
class ReturnReader : public Behaviour {
public:
    int seen = 0;

protected:
    void update() override { seen += Input::getKeyDown("Return") ? 1 : 0; }
};

class FocusTest : public testing_support::UiTest {
protected:
    FocusNavigator& nav() { return FocusNavigator::current(); }
    std::string focusedName() {
        GameObject* go = nav().focused();
        return go ? go->name() : "none";
    }
    void key(const std::string& name) {
        engine.input().queueKeyDown(name);
        frames(1);
        engine.input().queueKeyUp(name);
        frames(1);
    }
    void pad(PadButton b) {
        engine.input().queuePadButton(b, true);
        frames(1);
        engine.input().queuePadButton(b, false);
        frames(1);
    }
    // A full-window dim with a card of two buttons, the second its cancel.
    GameObject* popup(int* yes, int* no) {
        RectTransform* dim = box("dim", root(), 0, 0, 800, 600);
        dim->gameObject()->addComponent<Image>();
        button("yes", 300, 300, 200, 60, yes, dim);
        Button* cancel = button("no", 300, 200, 200, 60, no, dim);
        cancel->onClick.addListener([go = Ref<GameObject>(dim->gameObject())] {
            if (go) go->setActive(false);
        });
        FocusScope::add(dim->gameObject(), cancel);
        return dim->gameObject();
    }
};

}  // namespace

TEST(FocusSearchTest, TheNeighbourInLineComesBeforeTheDiagonalAndNestedWidgetsAreReached) {
    // A 3 x 3 grid of 100 px cells 20 px apart, from the middle one; a small button in a tile's corner.
    std::vector<Rect> grid;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) grid.push_back({col * 120.f, row * 120.f, 100, 100});
    const Rect middle = grid[4];
    struct Case {
        FocusDirection d;
        int expected;
    };
    for (const Case& c : {Case{FocusDirection::Up, 7}, Case{FocusDirection::Down, 1},
                          Case{FocusDirection::Left, 3}, Case{FocusDirection::Right, 5}})
        EXPECT_EQ(FocusSearch::nearest(middle, grid, c.d), c.expected) << static_cast<int>(c.d);
    // Only diagonal cells that way: still reached, rather than nothing.
    const std::vector<Rect> corners = {grid[8], grid[6]};
    EXPECT_EQ(FocusSearch::nearest(grid[7], corners, FocusDirection::Down), -1);
    EXPECT_EQ(FocusSearch::nearest(middle, corners, FocusDirection::Up), 0);
    EXPECT_EQ(FocusSearch::nearest(grid[8], grid, FocusDirection::Up), -1);  // nothing above the top row
    const Rect tile{0, 0, 200, 200}, options{10, 150, 40, 40};
    EXPECT_EQ(FocusSearch::nearest(tile, std::vector<Rect>{options}, FocusDirection::Up), 0);
    EXPECT_EQ(FocusSearch::nearest(options, std::vector<Rect>{tile}, FocusDirection::Down), 0);
}

TEST_F(FocusTest, NothingShowsUntilAKeyAndThePointerHidesItAgain) {
    int clicks = 0;
    button("top", 100, 400, 200, 60, &clicks);
    button("bottom", 100, 200, 200, 60, nullptr);
    tap({200, 430});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(focusedName(), "none");  // a mouse player never sees a ring
    key("Down");
    EXPECT_EQ(focusedName(), "top");  // the first press shows the first widget; it does not move yet
    key("Down");
    EXPECT_EQ(focusedName(), "bottom");
    moveTo({600, 100});
    EXPECT_EQ(focusedName(), "none");
    pad(PadButton::DpadUp);
    EXPECT_EQ(focusedName(), "bottom");  // back where it was
    pad(PadButton::DpadUp);
    EXPECT_EQ(focusedName(), "top");
}

TEST_F(FocusTest, ReturnSpaceAndAPressTheFocusedWidgetOnceAndTheGameDoesNotSeeThePress) {
    int clicks = 0;
    button("only", 100, 400, 200, 60, &clicks);
    auto* reader = GameObject::create("reader")->addComponent<ReturnReader>();
    key("Return");  // shows the focus, presses nothing: the player has not seen it yet
    EXPECT_EQ(clicks, 0);
    key("Return");
    pad(PadButton::A);
    key("Space");
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(reader->seen, 1);  // only the first Return, which the UI did not answer
}

TEST_F(FocusTest, TabGoesThroughInReadingOrderAndWraps) {
    for (const char* name : {"a", "b", "c"})
        button(name, 100 + 200.f * (name[0] - 'a'), 300, 150, 60, nullptr);
    key("Tab");
    std::vector<std::string> seen{focusedName()};
    for (int i = 0; i < 3; ++i) {
        key("Tab");
        seen.push_back(focusedName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a"}));
    engine.input().queueKeyDown("Left Shift");
    key("Tab");
    engine.input().queueKeyUp("Left Shift");
    EXPECT_EQ(focusedName(), "c");
}

TEST_F(FocusTest, APopupTakesTheFocusAndEscapeAnswersItAndGivesTheFocusBack) {
    int below = 0, yes = 0, no = 0;
    button("below", 100, 100, 200, 60, &below);
    button("beside", 500, 100, 200, 60, nullptr);
    key("Right");
    key("Right");
    ASSERT_EQ(focusedName(), "beside");
    GameObject* dim = popup(&yes, &no);
    frames(1);
    EXPECT_EQ(focusedName(), "yes");  // the popup's first widget; what is under the dim is out of reach
    for (const char* k : {"Down", "Down", "Left", "Tab"}) {
        key(k);
        EXPECT_NE(focusedName(), "below") << k;
        EXPECT_NE(focusedName(), "beside") << k;
    }
    key("Escape");
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_EQ(focusedName(), "beside");
    pad(PadButton::B);  // no popup, no scope: nothing to answer
    EXPECT_EQ(focusedName(), "beside");
    EXPECT_EQ(below + yes, 0);
}

TEST_F(FocusTest, AScrollAreaBringsItsFocusedWidgetIntoView) {
    RectTransform* view = box("view", root(), 100, 100, 300, 300);
    view->gameObject()->addComponent<Image>();
    view->gameObject()->addComponent<RectMask>();
    auto* scroll = view->gameObject()->addComponent<ScrollRect>();
    scroll->setAxes(false, true);
    scroll->setMovementType(MovementType::Clamped);
    RectTransform* content = box("content", view, 0, -700, 300, 1000);  // 10 rows of 100, the top one in view
    scroll->setContent(content);
    for (int i = 0; i < 10; ++i)
        button(("row" + std::to_string(i)).c_str(), 0, 900.f - 100 * i, 300, 90, nullptr, content);
    button("outside", 500, 250, 200, 60, nullptr);
    frames(1);
    key("Tab");
    ASSERT_EQ(focusedName(), "row0");
    for (int i = 0; i < 7; ++i) key("Down");
    ASSERT_EQ(focusedName(), "row7");  // past the rows in view, inside the area first
    const Rect shown = view->worldRect();
    const Rect row = static_cast<RectTransform*>(nav().focused()->transform())->worldRect();
    EXPECT_GE(row.yMin(), shown.yMin() - 0.5f);
    EXPECT_LE(row.yMax(), shown.yMax() + 0.5f);
    key("Right");
    EXPECT_EQ(focusedName(), "outside");
    key("Left");  // back into the area: only the rows in view count from outside it
    const std::string back = focusedName();
    EXPECT_TRUE(back == "row5" || back == "row6" || back == "row7") << back;
}

TEST_F(FocusTest, AFocusedSliderStepsSidewaysAndADisabledButtonIsPassedOver) {
    RectTransform* track = box("slider", root(), 100, 400, 400, 40);
    track->gameObject()->addComponent<Image>();
    auto* slider = track->gameObject()->addComponent<Slider>();
    slider->setMaxValue(100);
    button("off", 100, 250, 200, 60, nullptr)->setInteractable(false);
    button("on", 100, 100, 200, 60, nullptr);
    key("Tab");
    ASSERT_EQ(focusedName(), "slider");
    key("Right");
    key("Right");
    EXPECT_FLOAT_EQ(slider->value(), 20);
    key("Left");
    EXPECT_FLOAT_EQ(slider->value(), 10);
    key("Down");
    EXPECT_EQ(focusedName(), "on");
    const FocusLayer layer = FocusCandidates::gather();
    EXPECT_EQ(layer.indexOf(GameObject::find("off")), -1);
    const std::vector<bool> reached = layer.reachable(0);
    EXPECT_EQ(std::count(reached.begin(), reached.end(), true), 2);
}

TEST_F(FocusTest, AHolderKeepsTheKeysButAPopupOverItStillNavigates) {
    int clicks = 0, yes = 0, no = 0;
    button("tool", 100, 100, 200, 60, &clicks);
    auto* holder = GameObject::create("board")->addComponent<ReturnReader>();
    nav().hold(holder);
    key("Down");
    key("Return");
    EXPECT_EQ(focusedName(), "none");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(holder->seen, 1);  // the holder's to read
    popup(&yes, &no);
    frames(1);
    EXPECT_EQ(focusedName(), "yes");  // keys in use: the popup shows its focus at once
    key("Escape");
    EXPECT_EQ(no, 1);
    EXPECT_EQ(focusedName(), "none");
    Object::destroyImmediate(holder->gameObject());
    key("Down");
    EXPECT_EQ(focusedName(), "tool");  // the holder gone, the keys are the screen's again
}
