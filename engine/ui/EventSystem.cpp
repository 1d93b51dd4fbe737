/*
 * Turns one pointer, the first touch or else mouse button 0, into handler calls on UI objects.
 * process() runs before update and goes through press, drag, release and scroll in that order, so
 * a press and release in one frame still make a full click. press() picks the target objects and
 * stores them in data_; drag() and release() work from those until release() clears them.
 * raycastAll supplies the object under the pointer, and handlerUp walks from it to the nearest
 * ancestor that handles the event.
 */
#include "engine/ui/EventSystem.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

// Calls fn on every enabled component of go that implements H; true when there was one. A handler
// that throws stops there (logged); the others and the frame go on.
template <typename H, typename F>
bool execute(GameObject* go, F&& fn) {
    if (!go || !go->alive() || !go->activeInHierarchy()) return false;
    // Targets are gathered first and held by Ref, because a handler may destroy, disable or add
    // components while the calls run; the check in the second loop skips those that went.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<H*>(c));
        } catch (const std::exception& ex) {
            Log::error("UI event handler on '{}' threw: {}", go->name(), ex.what());
        }
    }
    return !targets.empty();
}

// The nearest object at or above `from` with an enabled component implementing H.
template <typename H>
GameObject* handlerUp(GameObject* from) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // An inactive object ends the search with no target rather than passing the event on to
        // its parents.
        if (!go->activeInHierarchy()) return nullptr;
        for (const auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return go;
    }
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() {
    return Engine::current().get<EventSystem>();
}

void EventSystem::onFrame(FramePhase phase) {
    if (phase == FramePhase::BeforeUpdate) process();
}

void EventSystem::setEnabled(bool on) {
    enabled_ = on;
    // Drops the press without sending pointer-up or end-drag; with pressed_ false, process()
    // ignores the release that follows.
    if (!on) {
        pressed_ = false;
        data_.pointerPress.reset();
        data_.pointerDrag.reset();
        data_.dragging = false;
    }
}

void EventSystem::process() {
    InputState& in = Engine::current().input();
    bool down = false, up = false, held = false;
    Vector2 pos;
    if (in.touchCount() > 0) {
        const Touch& t = in.getTouch(0);
        pos = t.position;
        down = t.phase == TouchPhase::Began;
        up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !up;
    } else {
        Vector3 m = in.mousePosition();
        pos = {m.x, m.y};
        down = in.getMouseButtonDown(0);
        up = in.getMouseButtonUp(0);
        held = in.getMouseButton(0);
    }
    // Position and delta are tracked even while disabled, so pointerPosition() and the over-object
    // queries stay current and the first delta after enabling is no jump.
    data_.delta = pos - data_.position;
    data_.position = pos;
    if (!enabled_) return;
    // Hit tests depend on where widgets lie, so pending layout is applied before the pointer is
    // tested.
    if (auto* ui = Engine::current().find<UiModule>()) ui->flushLayouts();
    if (down) press();
    if (pressed_ && (held || up)) drag();
    if (pressed_ && up) release();
    if (Vector2 s = in.mouseScrollDelta(); s.x != 0 || s.y != 0) scroll(s);
}

GameObject* EventSystem::topmost() const {
    auto hits = raycastAll(data_.position);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::press() {
    GameObject* hit = topmost();
    data_.pressPosition = data_.position;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.rawPointerPress = hit;
    // The press goes to the nearest pointer-down handler; when there is none, the nearest click
    // handler becomes the press target, so that release() can still click it.
    GameObject* target = handlerUp<IPointerDownHandler>(hit);
    if (target)
        execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.onPointerDown(data_); });
    else
        target = handlerUp<IPointerClickHandler>(hit);
    data_.pointerPress = target;
    // The drag target is looked up apart from the press target: a press on a button in a list can
    // keep the button in pointerPress and the list in pointerDrag.
    GameObject* dragTarget = handlerUp<IDragHandler>(hit);
    data_.pointerDrag = dragTarget;
    if (dragTarget)
        execute<IInitializePotentialDragHandler>(
            dragTarget, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data_); });
    pressed_ = true;
}

void EventSystem::drag() {
    GameObject* target = data_.pointerDrag.get();
    if (!target) return;
    if (!data_.dragging) {
        Vector2 moved = data_.position - data_.pressPosition;
        // Squared lengths are compared: with the default threshold of 10, a move of (6, 7) gives
        // 85 and waits, while (8, 6) gives 100 and starts the drag.
        if (data_.useDragThreshold && moved.sqrMagnitude() < dragThreshold_ * dragThreshold_) return;
        execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.onBeginDrag(data_); });
        data_.dragging = true;
        // Another object takes the drag (a list under a button): the press ends without a click.
        if (GameObject* pressed = data_.pointerPress.get(); pressed && pressed != target) {
            execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data_); });
            data_.eligibleForClick = false;
            data_.pointerPress.reset();
        }
    }
    // The frame that begins the drag also gets here, so its movement is delivered; a pointer held
    // still sends no drag event.
    if (data_.delta.x != 0 || data_.delta.y != 0)
        execute<IDragHandler>(target, [&](IDragHandler& h) { h.onDrag(data_); });
}

void EventSystem::release() {
    GameObject* pressed = data_.pointerPress.get();
    if (pressed) execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data_); });
    // A click needs the nearest click handler under the pointer now to be the pressed object, so
    // sliding off and back on before the release still counts.
    GameObject* over = handlerUp<IPointerClickHandler>(topmost());
    if (pressed && data_.eligibleForClick && over == pressed)
        execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.onPointerClick(data_); });
    if (data_.dragging)
        if (GameObject* d = data_.pointerDrag.get())
            execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.onEndDrag(data_); });
    // State is cleared last, so the handlers above can still read the press and drag targets.
    pressed_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress.reset();
    data_.pointerDrag.reset();
}

void EventSystem::submit(GameObject* target) {
    if (!target || !target->alive() || !target->activeInHierarchy()) return;
    // A local record leaves a pointer press in progress in data_ untouched.
    PointerEventData d;
    if (auto* rt = dynamic_cast<RectTransform*>(target->transform())) d.position = rt->worldRect().center();
    d.pressPosition = d.position;
    d.pointerPress = target;
    d.rawPointerPress = target;
    d.eligibleForClick = true;
    // The down or up handler may destroy the target, so the Ref is tested before the later calls.
    Ref<GameObject> alive(target);
    execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.onPointerDown(d); });
    if (alive) execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.onPointerUp(d); });
    if (alive) execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.onPointerClick(d); });
}

void EventSystem::scroll(Vector2 delta) {
    data_.scrollDelta = delta;
    if (GameObject* target = handlerUp<IScrollHandler>(topmost()))
        execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.onScroll(data_); });
    data_.scrollDelta = {};
}

std::vector<RaycastResult> EventSystem::raycastAll(Vector2 p) const {
    std::vector<RaycastResult> hits;
    auto* ui = Engine::current().find<UiModule>();
    if (!ui) return hits;
    std::vector<UiVisible> shown;
    ui->collect(shown);
    // Graphics are collected in drawing order, so walking backwards puts the topmost hit first.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        // The clip's edges count as inside; a point beyond them misses the graphic even where its
        // own rect extends.
        if (it->clip && !(p.x >= it->clip->xMin() && p.x <= it->clip->xMax() && p.y >= it->clip->yMin() &&
                          p.y <= it->clip->yMax()))
            continue;
        if (g->hitTest(p)) hits.push_back({g->gameObject(), g, g->gameObject()->layer()});
    }
    return hits;
}

bool EventSystem::isPointerOverGameObject() const {
    return !raycastAll(data_.position).empty();
}

bool EventSystem::isPointerOverLayer(int layer) const {
    for (const auto& h : raycastAll(data_.position))
        if (h.layer == layer) return true;
    return false;
}

}  // namespace engine
