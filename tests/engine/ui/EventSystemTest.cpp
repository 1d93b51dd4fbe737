/*
 * Sends pointer input through the UI and checks which widget hears the press, the release and the
 * click. A test lays out boxes and buttons in window coordinates, drives them with down, moveTo,
 * up or tap, then reads click counters, a Recorder's log, tints or raycast results. Counters run
 * on through a test while objects and canvases are switched or reordered, so an expected count
 * includes the earlier taps and the order of steps matters.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiQueries.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Records every pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    // One list for the three handlers, so a test checks the order of the events as well as their
    // number.
    std::vector<std::string> log;
    void onPointerDown(PointerEventData&) override { log.push_back("down"); }
    void onPointerUp(PointerEventData&) override { log.push_back("up"); }
    void onPointerClick(PointerEventData&) override { log.push_back("click"); }
};

class UiEvents : public testing_support::UiTest {};

TEST_F(UiEvents, ClickNeedsTheReleaseOverTheSameWidget) {
    RectTransform* a = box("A", root(), 0, 0, 100, 100);
    a->gameObject()->addComponent<Image>();
    auto* rec = a->gameObject()->addComponent<Recorder>();
    int bClicks = 0;
    button("B", 200, 0, 100, 100, &bClicks);

    tap({50, 50});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));

    rec->log.clear();
    down({50, 50});
    moveTo({250, 50});  // off A and onto B
    up({250, 50});
    // A still hears the release because it took the press, wherever the pointer ended up. Neither
    // widget gets a click: A was not under the release, and B never had the press.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(bClicks, 0);

    rec->log.clear();
    down({50, 50});
    moveTo({500, 500});
    moveTo({60, 60});  // back over A before the release: still a click
    up({60, 60});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(UiEvents, InactiveObjectsAndDisabledCanvasesGetNothing) {
    int clicks = 0, nestedClicks = 0;
    Button* b = button("B", 0, 0, 100, 100, &clicks);
    RectTransform* panel = box("Panel", root(), 200, 0, 200, 200);
    auto* panelCanvas = panel->gameObject()->addComponent<Canvas>();
    // Placed relative to the panel, so it spans x 200 to 300 in the window and the taps at x = 250
    // land 50 pixels into it.
    button("Nested", 0, 0, 100, 100, &nestedClicks, panel);

    b->gameObject()->setActive(false);
    tap({50, 50});
    EXPECT_EQ(clicks, 0);
    b->gameObject()->setActive(true);
    b->setInteractable(false);
    tap({50, 50});
    EXPECT_EQ(clicks, 0);
    b->setInteractable(true);
    tap({50, 50});
    EXPECT_EQ(clicks, 1);

    panelCanvas->setEnabled(false);
    tap({250, 50});
    EXPECT_EQ(nestedClicks, 0);
    // The button is active and interactable again here, so the disabled canvas alone must keep the
    // count at 1 and leave the pointer over nothing.
    canvas->setEnabled(false);
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::current().isPointerOverGameObject());
    canvas->setEnabled(true);
    panelCanvas->setEnabled(true);
    tap({250, 50});
    EXPECT_EQ(nestedClicks, 1);
}

TEST_F(UiEvents, PressTintsTheButtonAndAnInactiveBeforeReleaseIsNoClick) {
    int clicks = 0;
    Button* b = button("B", 0, 0, 100, 100, &clicks);
    Graphic* face = b->targetGraphic();
    down({50, 50});
    EXPECT_EQ(face->tint(), b->colors().pressed);
    EXPECT_EQ(face->color(), Color::white());  // the colour itself is left to tweens
    up({50, 50});
    EXPECT_EQ(face->tint(), b->colors().normal);
    EXPECT_EQ(clicks, 1);
    down({50, 50});
    b->gameObject()->setActive(false);
    up({50, 50});
    // Active again for one more frame, so that a click held back and delivered late would show up
    // in the count.
    b->gameObject()->setActive(true);
    frames(1);
    EXPECT_EQ(clicks, 1);
}

// With tintChildren the icon and caption go darker and fade with the face; without, only the face does.
TEST_F(UiEvents, AButtonTintsItsIconWithItsFaceWhenAskedAndFadesWholeWhenDisabled) {
    int clicks = 0;
    Button* b = button("B", 0, 0, 100, 100, &clicks);
    auto* icon = Ui::rect("icon", b->transform(), {40, 40})->gameObject()->addComponent<Image>();
    down({50, 50});
    EXPECT_EQ(icon->tint(), Color::white());
    up({50, 50});
    b->setTintChildren(true);
    down({50, 50});
    EXPECT_EQ(icon->tint(), b->colors().pressed);
    up({50, 50});
    b->setInteractable(false);
    // No frame runs between the switch and this check: the new tint must be there as soon as
    // setInteractable returns.
    EXPECT_EQ(icon->tint(), b->colors().disabled);
    EXPECT_EQ(b->targetGraphic()->tint(), b->colors().disabled);
    b->setInteractable(true);
    EXPECT_EQ(icon->tint(), Color::white());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    int clicks = 0;
    Button* b = button("B", 0, 0, 100, 100, &clicks);
    b->onClick.addListener([] { throw std::runtime_error("boom"); });
    EXPECT_NO_THROW(tap({50, 50}));
    EXPECT_EQ(clicks, 1);
    // Counts as well, so the throw neither left the first press half finished nor cost the button
    // its listeners.
    tap({50, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiEvents, TopmostWidgetWinsInDrawOrder) {
    int under = 0, over = 0, popup = 0;
    button("Under", 0, 0, 100, 100, &under);
    button("Over", 50, 50, 100, 100, &over);  // later sibling: drawn on top
    // Under spans 0 to 100 and Over 50 to 150 on both axes, so this point lies in both and the
    // count shows which one is on top.
    tap({75, 75});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A label that is not a raycast target lets the press through to the button below.
    RectTransform* label = box("Label", root(), 0, 0, 60, 60);
    label->gameObject()->addComponent<Image>()->setRaycastTarget(false);
    // Inside the label and Under but short of Over, which starts at 50.
    tap({25, 25});
    EXPECT_EQ(under, 1);

    // A canvas with a higher sorting order is on top whatever the creation order.
    Canvas* top = Ui::pixelCanvas("PopupCanvas", 10);
    button("Popup", 0, 0, 800, 600, &popup, top->rectTransform());
    // Order 5 puts this canvas below the popup's 10, and the popup fills the window, so it takes
    // the tap; order 20 further down lifts Over above it again.
    canvas->setSortingOrder(5);
    tap({75, 75});
    EXPECT_EQ(popup, 1);
    EXPECT_EQ(over, 1);
    canvas->setSortingOrder(20);
    tap({75, 75});
    EXPECT_EQ(over, 2);
    // Equal orders: hierarchy order decides, not the order the canvases were last shown in.
    canvas->setSortingOrder(10);
    canvas->setEnabled(false);
    canvas->setEnabled(true);
    tap({75, 75});
    EXPECT_EQ(popup, 2);
}

TEST_F(UiEvents, RaycastAllListsEveryObjectUnderThePointerWithItsLayer) {
    const int uiLayer = LayerMask::nameToLayer("UI");
    RectTransform* back = box("Back", root(), 0, 0, 100, 100);
    back->gameObject()->addComponent<Image>();
    back->gameObject()->setLayer(uiLayer);
    RectTransform* front = box("Front", root(), 0, 0, 50, 50);
    front->gameObject()->addComponent<Image>();
    // Takes its own point, so no pointer has to be there, and lists the topmost object first. The
    // isPointerOver calls below answer for the place the pointer was last moved to.
    auto hits = EventSystem::current().raycastAll({25, 25});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "Front");
    EXPECT_EQ(hits[1].layer, uiLayer);

    moveTo({75, 75});
    EXPECT_TRUE(EventSystem::current().isPointerOverLayer(uiLayer));
    moveTo({25, 25});
    EXPECT_TRUE(EventSystem::current().isPointerOverGameObject());
    moveTo({500, 500});
    EXPECT_FALSE(EventSystem::current().isPointerOverGameObject());
}

TEST_F(UiEvents, MaskClipsDrawingAndHits) {
    RectTransform* view = box("View", root(), 100, 100, 100, 100);
    view->gameObject()->addComponent<Image>();
    view->gameObject()->addComponent<Mask>()->setShowMaskGraphic(false);
    int clicks = 0;
    button("Inner", -50, -50, 300, 300, &clicks, view);  // spills over the mask on every side
    tap({50, 50});                                       // on the button, outside the mask
    EXPECT_EQ(clicks, 0);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // The button spans 50 to 350 in the window, yet its quad must carry the view's rectangle as
    // its clip. The size is asserted first because the lines after it read item 0.
    DrawList list;
    RenderModule::current().buildFrame(list);
    ASSERT_EQ(list.size(), 1u);  // the mask's own graphic is hidden
    const auto& quad = std::get<DrawQuad>(list.items()[0]);
    ASSERT_TRUE(quad.clip.has_value());
    EXPECT_EQ(*quad.clip, (Rect{100, 100, 100, 100}));
}

TEST_F(UiEvents, TouchDrivesTheSamePressAndClick) {
    int clicks = 0;
    button("B", 0, 0, 100, 100, &clicks);
    engine.input().queueTouches({{0, {50, 50}}});
    frames(1);
    // An empty set after a set with one touch means the finger was lifted, which is the release
    // that completes the click.
    engine.input().queueTouches({});
    frames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ToolsFindWidgetsByPathAndPressThemLikeAPlayer) {
    RectTransform* panel = box("Panel", root(), 100, 100, 300, 200);
    auto* panelCanvas = panel->gameObject()->addComponent<Canvas>();
    int clicks = 0;
    button("OK", 20, 20, 80, 40, &clicks, panel);
    RectTransform* track = box("Volume", panel, 20, 120, 200, 20);
    track->gameObject()->addComponent<Image>();
    auto* slider = track->gameObject()->addComponent<Slider>();
    slider->setMaxValue(10);

    GameObject* ok = GameObject::find("Canvas/Panel/OK");
    ASSERT_NE(ok, nullptr);
    auto at = UiQueries::screenPointOf(*ok);
    ASSERT_TRUE(at.has_value());
    // The centre of the button in window coordinates: 100 + 20 + 80 / 2 = 160 across and 100 + 20
    // + 40 / 2 = 140 up.
    EXPECT_EQ(*at, (Vector2{160, 140}));
    tap(*at);
    EXPECT_EQ(clicks, 1);

    // The track spans x 120 to 320, so its middle is 220 and the drag of 100 ends exactly at the
    // right end, where the slider reads its maximum of 10.
    auto start = UiQueries::screenPointOf(*GameObject::find("Volume"));  // the middle of the track
    down(*start);
    moveTo(*start + Vector2{100, 0});
    up(*start + Vector2{100, 0});
    EXPECT_FLOAT_EQ(slider->value(), 10);

    EXPECT_TRUE(UiQueries::shownByCanvases(*ok));
    // The button itself stays active; disabling the canvas above it is enough to make it count as
    // not shown.
    panelCanvas->setEnabled(false);
    EXPECT_FALSE(UiQueries::shownByCanvases(*ok));
    EXPECT_FALSE(UiQueries::screenPointOf(*GameObject::create("World")).has_value());
}

}  // namespace
