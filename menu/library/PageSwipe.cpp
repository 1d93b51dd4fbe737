#include "menu/library/PageSwipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "menu/library/Library.h"

namespace hueworks {

namespace {

struct WheelGesture : engine::EngineModule {
    float gathered = 0;
    bool turned = false;  // this gesture has turned its page
    float last = -1;      // unscaled time of its last step
};

}  // namespace

bool PageSwipe::turn(int direction) {
    if (!library) library = gameObject()->getComponentInParent<Library>();
    return library && library->showNeighbour(direction);
}

void PageSwipe::onBeginDrag(engine::PointerEventData& e) {
    start_ = e.pressPosition;
}

void PageSwipe::onEndDrag(engine::PointerEventData& e) {
    const engine::Vector2 moved = e.position - start_;
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    const float width = rt ? rt->worldRect().width : 0;
    if (std::fabs(moved.x) < std::max(kMinPixels, kWidthShare * width)) return;
    if (std::fabs(moved.x) < 1.5f * std::fabs(moved.y)) return;
    // A finger moving left brings the next page in from the right.
    turn(moved.x < 0 ? 1 : -1);
}

void PageSwipe::onScroll(engine::PointerEventData& e) {
    const engine::Vector2 d = e.scrollDelta;
    if (std::fabs(d.x) <= std::fabs(d.y)) return;
    const float now = engine::Time::unscaledTime();
    // The page's own scroll leaves a sideways turn alone: it would take it for a vertical one.
    e.scrollDelta.x = 0;
    auto& gesture = engine::Engine::current().get<WheelGesture>();
    if (gesture.last < 0 || now - gesture.last > kWheelPause) gesture.gathered = 0, gesture.turned = false;
    gesture.last = now;
    if (gesture.turned) return;
    gesture.gathered += d.x;
    if (std::fabs(gesture.gathered) < kWheelStep) return;
    gesture.turned = true;
    turn(gesture.gathered > 0 ? 1 : -1);
}

}  // namespace hueworks
