/*
 * Keeps one focused widget for keyboard and gamepad players, moves it, presses it through the
 * EventSystem and draws a ring around it. Before update, process() reads the input, decides
 * whether the ring shows, follows popups opening and closing, makes sure the focus is still
 * reachable and only then acts. The candidate layer is gathered on first use in a frame and
 * dropped at its end, as it holds raw pointers. Focus survives a spell of pointer use in focus_,
 * while saved_ holds the focus of the layers under an open popup.
 */
#include "engine/ui/FocusNavigator.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

constexpr int kRingDrawOrder = 110;  // over every canvas (the UI draws at 100)
constexpr float kRevealMargin = 16;  // pixels kept around a widget scrolled into view
// Up, Down, Left, Right is the order shared by these arrays, stickHeld, repeats_ and
// Intent::steps, and act() casts the index to FocusDirection, so they must change together.
const char* const kDirectionKeys[] = {"Up", "Down", "Left", "Right"};
const PadButton kDirectionButtons[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,
                                       PadButton::DpadRight};
const char* const kSubmitKeys[] = {"Return", "Keypad Enter", "Space"};

std::int64_t frameNow() {
    return Engine::current().time().frameCount;
}

// An object without a RectTransform gives an empty rect, which drawRing skips and
// keepFocusReachable takes as no known place.
Rect rectOf(const GameObject& go) {
    auto* rt = dynamic_cast<RectTransform*>(go.transform());
    return rt ? rt->worldRect() : Rect{};
}

float distanceSquared(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude();
}

}  // namespace

bool FocusNavigator::Intent::any() const {
    return steps[0] || steps[1] || steps[2] || steps[3] || tab || submit || cancel;
}

FocusNavigator& FocusNavigator::current() {
    return Engine::current().get<FocusNavigator>();
}

FocusNavigator::FocusNavigator() {
    // The callback captures this, so the source id is kept for the destructor to take it off the
    // render module.
    sourceId_ = RenderModule::current().addSource(kRingDrawOrder, [this](DrawList& out) { drawRing(out); });
    // A new scene starts from its own first widget; the player's device stays in use.
    Engine::current().scenes().sceneLoaded.push_back([this](Scene&) {
        focus_ = nullptr;
        lastRect_ = {};
        saved_.clear();
        layerBlocker_ = nullptr;
        layerBase_ = true;
    });
}

FocusNavigator::~FocusNavigator() {
    // The engine or its render module may already be gone at this point; then there is nothing
    // left to unregister from.
    if (!Engine::hasCurrent()) return;
    if (auto* render = Engine::current().find<RenderModule>()) render->removeSource(sourceId_);
}

void FocusNavigator::onFrame(FramePhase phase) {
    if (phase == FramePhase::BeforeUpdate) process();
    // What the candidates point at may be destroyed at the end of the frame.
    if (phase == FramePhase::EndOfFrame) layer_.candidates.clear(), layerFrame_ = -1;
}

GameObject* FocusNavigator::focused() const {
    GameObject* go = focus_.get();
    // The focus is reported only while the ring shows; focus_ itself is kept when the pointer
    // hides it, so the next key can pick up at the same widget.
    return shown_ && go && go->activeInHierarchy() ? go : nullptr;
}

void FocusNavigator::setFocus(GameObject* widget) {
    shown_ = widget != nullptr;
    focusOn(widget, nullptr);
}

void FocusNavigator::clear() {
    focus_ = nullptr;
    lastRect_ = {};
    shown_ = false;
}

void FocusNavigator::hold(Component* owner) {
    holder_ = owner;
}

void FocusNavigator::release(Component* owner) {
    // An owner that has since been replaced cannot end the newer holder's hold.
    if (holder_.get() == owner) holder_ = nullptr;
}

bool FocusNavigator::held() const {
    const Component* h = holder_.get();
    // A holder that was destroyed or disabled without calling release() no longer holds.
    return h && h->isActiveAndEnabled();
}

bool FocusNavigator::popupOpen() {
    return static_cast<bool>(layerNow().blocker);
}

bool FocusNavigator::actedThisFrame() const {
    return actedFrame_ == frameNow();
}

const FocusLayer& FocusNavigator::layerNow() {
    // The first call in a frame gathers and later ones reuse the result, so a widget shown in
    // between joins on the next frame.
    if (layerFrame_ != frameNow()) {
        layer_ = FocusCandidates::gather();
        layerFrame_ = frameNow();
    }
    return layer_;
}

FocusNavigator::Intent FocusNavigator::read(InputState& in) {
    Intent intent;
    const float dt = Engine::current().time().unscaledDeltaTime;
    const Vector2 stick = in.padStick(PadStick::Left);
    // The larger axis wins, so a slanted stick gives one direction: at (0.9, 0.5) only Right can
    // be held. A tie counts as vertical.
    const bool sideways = std::fabs(stick.x) > std::fabs(stick.y);
    const bool stickHeld[] = {
        !sideways && stick.y > Gamepad::kPushed, !sideways && stick.y < -Gamepad::kPushed,
        sideways && stick.x < -Gamepad::kPushed, sideways && stick.x > Gamepad::kPushed};
    for (int d = 0; d < 4; ++d) {
        const bool held =
            in.getKey(kDirectionKeys[d]) || in.getPadButton(kDirectionButtons[d]) || stickHeld[d];
        // The repeat state is fed whether or not the key is held, so it also sees releases.
        // Unscaled time keeps the pace when game time is slowed.
        intent.steps[d] = repeats_[d].update(held, dt);
    }
    // However many repeats come due, Tab moves one widget a frame, backwards with either Shift.
    if (tabRepeat_.update(in.getKey("Tab"), dt) > 0)
        intent.tab = in.getKey("Left Shift") || in.getKey("Right Shift") ? -1 : 1;
    for (const char* key : kSubmitKeys) intent.submit = intent.submit || in.getKeyDown(key);
    intent.submit = intent.submit || in.getPadButtonDown(PadButton::A);
    intent.cancel = in.getKeyDown("Escape") || in.getPadButtonDown(PadButton::B);
    return intent;
}

void FocusNavigator::process() {
    InputState& in = Engine::current().input();
    // Read before the early return below, so the repeat timers stay up to date while the ring is
    // hidden.
    const Intent intent = read(in);
    const InputDevice last = in.lastDevice();
    if (last == InputDevice::Pointer) shown_ = false;
    // Keys or a gamepad driving the holder (a board) are in use: what opens over it shows its focus.
    if (held() && (last == InputDevice::Keyboard || last == InputDevice::Gamepad)) shown_ = true;
    if (!shown_ && !intent.any()) return;  // a pointer player: nothing to look at
    const FocusLayer& layer = layerNow();
    // Must come before keepFocusReachable: when a popup opens, the old focus has to be saved
    // first, or it would be taken for a lost widget and replaced by one in the popup.
    followLayer(layer);
    if (held() && !layer.blocker) {
        // The holder reads its own keys; when it lets go, its screen starts from its first widget.
        focus_ = nullptr;
        lastRect_ = {};
        return;
    }
    keepFocusReachable(layer);
    if (intent.any()) act(intent, layer, in);
}

void FocusNavigator::followLayer(const FocusLayer& layer) {
    const bool base = !layer.blocker;
    GameObject* blocker = layer.blocker.get();
    // layerBase_ is kept beside the blocker because the Ref to a destroyed popup also reads as
    // null and would otherwise look like the base screen.
    if (base == layerBase_ && (base || blocker == layerBlocker_.get())) return;
    // Back to a layer seen before (a popup closed): its focus comes back.
    for (std::size_t i = saved_.size(); i-- > 0;) {
        const Saved& s = saved_[i];
        if (s.base != base || (!base && s.layer.get() != blocker)) continue;
        GameObject* back = s.focus.get();
        // Drops this entry and those saved after it. If the screen opened popup A and A opened B,
        // closing both at once finds the screen at index 0 and empties the list.
        saved_.resize(i);
        layerBase_ = base;
        layerBlocker_ = blocker;
        focus_ = back;
        // If the saved widget has gone, the empty rect makes keepFocusReachable start from the
        // layer's first widget.
        lastRect_ = {};
        if (back) focusOn(back, &layer);
        return;
    }
    // A layer not met before: the one being left is stored with its focus, and the cleared rect
    // keeps the new focus from being chosen by closeness to a widget on the old layer.
    saved_.push_back({layerBlocker_, layerBase_, focus_});
    layerBase_ = base;
    layerBlocker_ = blocker;
    focus_ = nullptr;
    lastRect_ = {};
}

void FocusNavigator::keepFocusReachable(const FocusLayer& layer) {
    // The rect is refreshed while the widget is reachable, so it follows scrolling and layout and
    // still tells where the widget was once it goes.
    if (const int at = layer.indexOf(focus_.get()); at >= 0) {
        lastRect_ = layer.candidates[static_cast<std::size_t>(at)].rect;
        return;
    }
    if (!shown_ || layer.candidates.empty()) return;
    // No earlier place is known, as after a scene load or a layer change.
    if (lastRect_.width <= 0) {
        focusOn(firstOf(layer), &layer);
        return;
    }
    // The focused widget went (hidden, destroyed, disabled): the nearest one to where it was.
    const Vector2 was = lastRect_.center();
    const FocusCandidate* best = nullptr;
    for (const FocusCandidate& c : layer.candidates)
        if (c.visible &&
            (!best || distanceSquared(c.rect.center(), was) < distanceSquared(best->rect.center(), was)))
            best = &c;
    focusOn(best ? best->object : firstOf(layer), &layer);
}

GameObject* FocusNavigator::firstOf(const FocusLayer& layer) const {
    // A scope's own first widget wins, provided it is itself a candidate. Failing that comes the
    // first visible candidate in drawing order, then one scrolled out of sight, which focusOn
    // brings into view.
    for (const FocusCandidate& c : layer.candidates)
        if (FocusScope* scope = FocusScope::withFirst(c.object);
            scope && layer.indexOf(scope->first.get()) >= 0)
            return scope->first.get();
    for (const FocusCandidate& c : layer.candidates)
        if (c.visible) return c.object;
    return layer.candidates.empty() ? nullptr : layer.candidates.front().object;
}

void FocusNavigator::focusOn(GameObject* widget, const FocusLayer* layer) {
    focus_ = widget;
    if (!widget) return;
    lastRect_ = rectOf(*widget);
    // With a layer, the scroll area comes from the candidate; without one, as from setFocus, the
    // nearest ScrollRect above the widget is used.
    const int at = layer ? layer->indexOf(widget) : -1;
    ScrollRect* scroll = at >= 0 ? layer->candidates[static_cast<std::size_t>(at)].scroll : nullptr;
    if (!layer)
        for (Transform* t = widget->transform()->parent(); t && !scroll; t = t->parent())
            scroll = t->gameObject()->getComponent<ScrollRect>();
    // lastRect_ holds the place before this scroll; keepFocusReachable updates it on a later
    // frame.
    if (scroll) scroll->reveal(lastRect_, kRevealMargin);
}

void FocusNavigator::act(const Intent& intent, const FocusLayer& layer, InputState& in) {
    actedFrame_ = frameNow();
    if (!shown_) {
        // The first key or button used: the ring shows (on the widget focused before, or the first one).
        if (intent.cancel) cancel(layer);
        if (layer.candidates.empty()) return;
        shown_ = true;
        if (layer.indexOf(focus_.get()) < 0) focusOn(firstOf(layer), &layer);
        // The direction or Tab that brings up the ring is used up without moving the focus. With
        // submit cleared in the copy, useInput does not mark the submit keys, which leaves them to
        // other readers.
        Intent shown = intent;
        shown.submit = false;  // nothing is pressed before the player sees what is focused
        useInput(in, shown);
        return;
    }
    // Moves come before submit, so a direction and a submit in the same frame press the widget
    // moved to.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < intent.steps[d]; ++s) move(static_cast<FocusDirection>(d), layer);
    if (intent.tab) tab(intent.tab, layer);
    // Marked before submit runs, so the handlers it calls find these presses already used.
    useInput(in, intent);
    // A focused slider takes no submit; its value is changed by directions in stepSlider.
    if (intent.submit)
        if (GameObject* target = focus_.get(); target && !target->getComponent<Slider>())
            EventSystem::current().submit(target);
    if (intent.cancel) cancel(layer);
}

void FocusNavigator::useInput(InputState& in, const Intent& intent) const {
    // Both the key and the pad button of a direction are marked, whichever gave the step. Cancel
    // is left out here because cancel() marks its own input once it finds something to close.
    for (int d = 0; d < 4; ++d) {
        if (!intent.steps[d]) continue;
        in.useKeyDown(kDirectionKeys[d]);
        in.usePadButtonDown(kDirectionButtons[d]);
    }
    if (intent.tab) in.useKeyDown("Tab");
    if (intent.submit) {
        for (const char* key : kSubmitKeys) in.useKeyDown(key);
        in.usePadButtonDown(PadButton::A);
    }
}

void FocusNavigator::move(FocusDirection direction, const FocusLayer& layer) {
    // A slider gets the direction first and takes it along its own axis; across that axis the
    // focus moves on.
    if (stepSlider(direction)) return;
    const int at = layer.indexOf(focus_.get());
    if (at < 0) {
        focusOn(firstOf(layer), &layer);
        return;
    }
    if (const int to = layer.neighbour(at, direction); to >= 0)
        focusOn(layer.candidates[static_cast<std::size_t>(to)].object, &layer);
}

void FocusNavigator::tab(int step, const FocusLayer& layer) {
    const int n = static_cast<int>(layer.candidates.size());
    if (n == 0) return;
    const int at = layer.indexOf(focus_.get());
    // The double modulo wraps both ways: with 5 candidates, -1 from 0 gives (-1 + 5) % 5 = 4, and
    // +1 from 4 gives 0. Without a reachable focus, Tab starts at the first and Shift+Tab at the
    // last.
    const int next = at < 0 ? (step > 0 ? 0 : n - 1) : ((at + step) % n + n) % n;
    focusOn(layer.candidates[static_cast<std::size_t>(next)].object, &layer);
}

bool FocusNavigator::stepSlider(FocusDirection direction) {
    auto* slider = focus_ ? focus_->getComponent<Slider>() : nullptr;
    if (!slider || !slider->isInteractable()) return false;
    const SliderDirection d = slider->direction();
    const bool horizontal = d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
    const bool sideways = direction == FocusDirection::Left || direction == FocusDirection::Right;
    if (horizontal != sideways) return false;
    const bool towardsMax = direction == FocusDirection::Right || direction == FocusDirection::Up;
    const bool reversed = d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
    float step = (slider->maxValue() - slider->minValue()) / 10;
    // A whole-number slider moves by at least 1: a range of 0 to 3 gives 0.3, which rounds to 0
    // and is raised to 1.
    if (slider->wholeNumbers()) step = std::max(1.f, std::round(step));
    // On a right-to-left slider the maximum lies on the left, so Right has towardsMax and reversed
    // both true and lowers the value.
    slider->setValue(slider->value() + (towardsMax != reversed ? step : -step));
    // Reported as handled even at the end of the range, so the focus does not slip off the slider.
    return true;
}

void FocusNavigator::cancel(const FocusLayer& layer) {
    // The focused widget's scope comes first, then those of the candidates from the last drawn
    // backwards, then the blocker's.
    FocusScope* scope =
        focus_ && layer.indexOf(focus_.get()) >= 0 ? FocusScope::withCancel(focus_.get()) : nullptr;
    for (auto it = layer.candidates.rbegin(); it != layer.candidates.rend() && !scope; ++it)
        scope = FocusScope::withCancel(it->object);
    if (!scope && layer.blocker) scope = FocusScope::withCancel(layer.blocker.get());
    // Returning before the input is marked leaves Escape and B to other readers when nothing here
    // can be cancelled.
    if (!scope) return;
    InputState& in = Engine::current().input();
    in.useKeyDown("Escape");
    in.usePadButtonDown(PadButton::B);
    GameObject* button = scope->cancelButton()->gameObject();
    EventSystem::current().submit(button);
    // Still there (a Back that changed the screen): the focus goes to it rather than somewhere near the old.
    if (button->activeInHierarchy() && focus_.get() != button) focusOn(button, nullptr);
}

void FocusNavigator::drawRing(DrawList& out) const {
    GameObject* go = focused();
    // While a holder has the input the ring stays hidden, unless a popup is open over it.
    if (!go || (held() && !layerBlocker_)) return;
    const Rect r = rectOf(*go);
    if (r.width < 1 || r.height < 1) return;
    const RenderModule& render = RenderModule::current();
    const float automatic = static_cast<float>(std::min(render.screenWidth(), render.screenHeight())) / 220;
    // A 1080 pixel short side gives 1080 / 220 = 4.9, rounded to 5, and the automatic width is at
    // least 3; a thickness set in look_ may go down to 1.
    const float t = std::max(look_.thickness > 0 ? 1.f : 3.f,
                             std::round(look_.thickness > 0 ? look_.thickness : automatic));
    const float gap = 2;
    // A fifth of the shorter side, kept within 6 to 28: a widget 100 high gets 20, one 200 high
    // gets 28 instead of 40.
    const float radius = std::clamp(std::min(r.width, r.height) * 0.2f, 6.f, 28.f);
    const Rect window{0, 0, static_cast<float>(render.screenWidth()),
                      static_cast<float>(render.screenHeight())};
    // Draws one band whose inner edge lies `from` pixels outside the widget. The corner radius
    // grows by the same distance, which keeps the two bands' corners parallel.
    auto line = [&](float from, float width, Color colour) {
        // Kept on the window: a widget at its edge keeps its whole ring in sight.
        const float x0 = std::max(window.xMin(), r.x - from - width),
                    y0 = std::max(window.yMin(), r.y - from - width);
        const float x1 = std::min(window.xMax(), r.xMax() + from + width),
                    y1 = std::min(window.yMax(), r.yMax() + from + width);
        const Rect box = Rect::minMax({x0, y0}, {x1, y1});
        auto sprite = ShapeSprites::roundedRing(
            static_cast<int>(std::round(box.width)), static_cast<int>(std::round(box.height)),
            static_cast<int>(radius + from + width), static_cast<int>(width), {255, 255, 255, 255});
        out.add(DrawQuad::fromRect(box, colour, sprite->texture));
    };
    // With t at 5 the inner band covers 2 to 7 pixels outside the widget and the outer one 7 to
    // 12, so they touch without overlapping.
    line(gap, t, look_.inner);
    line(gap + t, t, look_.outer);
}

}  // namespace engine
