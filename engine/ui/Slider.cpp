/*
 * Turns presses and drags into a value, and the value into anchors. Pointer positions go through
 * follow, which measures them along a track and calls setNormalizedValue; that and the value and
 * range setters meet in set, which clamps, stores, redraws and then notifies. updateVisuals places
 * the fill and the handle from the normalized value and the direction.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = v;
    set(value_, true);
    // set returns early when the value itself stays put, yet its share of the range may have
    // moved: with value 5, raising the maximum from 10 to 20 takes the normalized value from 0.5
    // to 0.25.
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateVisuals();
}

float Slider::clamped(float v) const {
    // NaN or infinity falls back to the minimum, so value_ stays finite.
    if (!std::isfinite(v)) v = min_;
    v = Mathf::clamp(v, min_, max_);
    return whole_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
    float next = clamped(v);
    // Also ends the recursion when a listener sets the same value again.
    if (next == value_) return;
    value_ = next;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::approximately(min_, max_)) return 0;
    return Mathf::inverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float n) {
    setValue(min_ + (max_ - min_) * Mathf::clamp01(n));
}

void Slider::setFillRect(RectTransform* r) {
    fill_ = r;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
    handle_ = r;
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::updateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        auto* image = fill->gameObject()->getComponent<Image>();
        if (image && image->type() == ImageType::Filled) {
            image->setFillAmount(n);
        } else {
            // The fill grows from the starting end: at n = 0.3, left to right gives x anchors 0 to
            // 0.3, right to left 0.7 to 1.
            Vector2 lo{0, 0}, hi{1, 1};
            if (reversed())
                (a == 0 ? lo.x : lo.y) = 1 - n;
            else
                (a == 0 ? hi.x : hi.y) = n;
            fill->setAnchors(lo, hi);
        }
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at this point along the axis, while the cross axis keeps its full 0 to
        // 1 span.
        float at = reversed() ? 1 - n : n;
        (a == 0 ? lo.x : lo.y) = at;
        (a == 0 ? hi.x : hi.y) = at;
        handle->setAnchors(lo, hi);
    }
}

void Slider::follow(Vector2 p) {
    // The area the value spans: the handle's track, else the fill's, else the slider itself.
    RectTransform* area = nullptr;
    if (RectTransform* h = handle_.get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fill_.get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Rect r = area->rect();
    Vector3 local = area->inverseTransformPoint({p.x, p.y, 0});
    float size = axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    // Distance from the area's low edge as a share of its length: local x 20 with r.x = -50 and
    // width 100 gives 0.7. A pointer past either end holds the value at that end.
    float t = Mathf::clamp01(((axis() == 0 ? local.x - r.x : local.y - r.y)) / size);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) follow(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) follow(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) {
    // A press already moves the value, so dragging should follow at once instead of waiting out
    // the threshold.
    e.useDragThreshold = false;
}

void Slider::describe(nlohmann::json& out) const {
    out["value"] = value_;
    out["minValue"] = min_;
    out["maxValue"] = max_;
    out["interactable"] = interactable();
}

}  // namespace engine
