#pragma once
// On a category page's scroll view: a horizontal swipe, or a turn of a horizontal wheel (a trackpad's
// sideways scroll), shows the next or the previous category, as its tab would. Sits before the page's
// vertical scroll on the same object, so it takes a sideways wheel before that would scroll the page.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace hueworks {

class Library;

class PageSwipe : public engine::Behaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::IScrollHandler {
public:
    // A swipe: at least this share of the page's width (and kMinPixels), mostly sideways.
    static constexpr float kWidthShare = 0.12f;
    static constexpr float kMinPixels = 40;
    // Wheel steps (a notch is 1) a sideways scroll gathers before it turns the page: one turn a gesture,
    // which ends when the wheel rests this long (a trackpad sends a stream). The gesture is the engine's,
    // so the page it turns to does not turn again.
    static constexpr float kWheelStep = 1;
    static constexpr float kWheelPause = 0.3f;

    engine::Ref<Library> library;  // found among the parents when unset

    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData&) override {}
    void onEndDrag(engine::PointerEventData& e) override;
    void onScroll(engine::PointerEventData& e) override;

private:
    bool turn(int direction);

    engine::Vector2 start_;
};

}  // namespace hueworks
