/*
 * Scrolls a content rect by changing its anchored position, with view and content bounds both
 * measured in the viewport's local space. Drag, wheel and reveal each work out a wanted position,
 * correct it with offsetFor where the movement type asks for it, and hand it to moveContent.
 * onBeginDrag records the start that onDrag measures from, so a drag without it is ignored.
 * lateUpdate runs inertia and spring while no drag is on, measures velocity during one, and
 * reports position changes through onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& at(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged past an end actually moves: less and less the further it goes.
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but never reaches it, and keeps the sign of the stretch. In a view
    // of 100, a stretch of 100 gives about 35 and one of 1000 about 85.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::setAxes(bool h, bool v) {
    horizontal_ = h;
    vertical_ = v;
}

void ScrollRect::setDecelerationRate(float r) {
    // A rate above 1 would make the inertia in lateUpdate speed up instead of dying down.
    deceleration_ = Mathf::clamp01(r);
}

ScrollRect::Bounds ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    // The bounds start inside out, so the first corner replaces both ends.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vector3& w : c->worldCorners()) {
        Vector3 l = v->inverseTransformPoint(w);
        b.min = {std::min(b.min.x, l.x), std::min(b.min.y, l.y)};
        b.max = {std::max(b.max.x, l.x), std::max(b.max.y, l.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Bounds view = viewBounds();
    for (int a = 0; a < 2; ++a) {
        float excess = at(view.size(), a) - at(b.size(), a);
        if (excess <= 0) continue;
        // With a view of 0 to 100 and content from 60 to 100, the excess is 60. Pivot 1 gives
        // centre 80 - 30 = 50, so the bounds become 0 to 100 and content resting at the top needs
        // no correction.
        float center = (at(b.min, a) + at(b.max, a)) / 2 - excess * (at(c->pivot(), a) - 0.5f);
        at(b.min, a) = center - at(view.size(), a) / 2;
        at(b.max, a) = center + at(view.size(), a) / 2;
    }
    return b;
}

Vector2 ScrollRect::offsetFor(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Bounds view = viewBounds(), content = contentBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        float lo = at(content.min, a) + at(delta, a), hi = at(content.max, a) + at(delta, a);
        // A negative minOffset means a gap at the low end, a positive maxOffset one at the high
        // end. With the view at 0 to 100, content starting at 20 gives -20, the move that closes
        // the gap.
        float minOffset = at(view.min, a) - lo, maxOffset = at(view.max, a) - hi;
        if (minOffset < -0.001f)
            at(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            at(offset, a) = maxOffset;
    }
    return offset;
}

Vector2 ScrollRect::localPoint(Vector2 screen) const {
    RectTransform* v = viewport();
    if (!v) return screen;
    Vector3 l = v->inverseTransformPoint({screen.x, screen.y, 0});
    return {l.x, l.y};
}

void ScrollRect::moveContent(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // A disabled axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    c->setAnchoredPosition(p);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!content_ || !isActiveAndEnabled()) return;
    // From the press point, so the content stays under the finger (the drag threshold is not lost).
    pointerStart_ = localPoint(e.pressPosition);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || !content_) return;
    Vector2 p = contentStart_ + (localPoint(e.position) - pointerStart_);
    // offsetFor expects a move from where the content is now, while p is counted from the start of
    // the drag.
    Vector2 offset = offsetFor(p - content_->anchoredPosition());
    p += offset;
    if (movement_ == MovementType::Elastic) {
        Vector2 view = viewBounds().size();
        // p now sits exactly at the end, and this gives back part of the overshoot. Dragged 100
        // past the end of a view of 100, offset is -100 and the content stays about 35 past it.
        if (offset.x != 0) p.x -= rubberDelta(offset.x, view.x);
        if (offset.y != 0) p.y -= rubberDelta(offset.y, view.y);
    }
    moveContent(p);
}

void ScrollRect::onEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
    if (!content_ || !isActiveAndEnabled()) return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;  // the wheel turned up (positive) shows what is above
    if (vertical_ && !horizontal_) {
        // A view that scrolls one way takes the stronger wheel direction, so a sideways wheel also
        // moves a vertical list.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vector2 p = content_->anchoredPosition() + d * sensitivity_;
    // Elastic content may pass the end here, and lateUpdate springs it back.
    if (movement_ == MovementType::Clamped) p += offsetFor(p - content_->anchoredPosition());
    moveContent(p);
}

void ScrollRect::lateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // The velocity measured below divides by dt.
    if (dt <= 0) return;
    Vector2 pos = c->anchoredPosition();
    Vector2 offset = offsetFor({});
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int a = 0; a < 2; ++a) {
            if (movement_ == MovementType::Elastic && at(offset, a) != 0) {
                float speed = at(velocity_, a);
                at(pos, a) =
                    Mathf::smoothDamp(at(pos, a), at(pos, a) + at(offset, a), speed, elasticity_, dt);
                // Speeds under 1 unit per second are cut to zero, so the motion comes to rest
                // instead of creeping on.
                if (std::fabs(speed) < 1) speed = 0;
                at(velocity_, a) = speed;
            } else if (inertia_) {
                // The power makes the slowdown independent of frame rate: at 0.135, two
                // half-second steps keep 0.367 each, together 0.135.
                float v = at(velocity_, a) * std::pow(deceleration_, dt);
                if (std::fabs(v) < 1) v = 0;
                at(velocity_, a) = v;
                at(pos, a) += v * dt;
            } else {
                at(velocity_, a) = 0;
            }
        }
        if (movement_ == MovementType::Clamped) pos += offsetFor(pos - c->anchoredPosition());
        moveContent(pos);
    }
    Vector2 now = c->anchoredPosition();
    // Blends towards the measured speed to smooth out jumps: a 0.02 s frame moves it 20% of the
    // way, one of 0.1 s or more takes it whole. Holding still before release lets it fade.
    if (dragging_ && inertia_ && hasPrevious_)
        velocity_ = Vector2::lerp(velocity_, (now - previous_) / dt, std::min(1.f, dt * 10));
    if (!hasPrevious_ || now != previous_) {
        // The first pass only records the position, so no change is reported for it.
        if (hasPrevious_) onValueChanged.invoke(normalizedPosition());
        previous_ = now;
        hasPrevious_ = true;
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view = viewBounds(), content = contentBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        float hidden = at(content.size(), a) - at(view.size(), a);
        float past = at(view.min, a) - at(content.min, a);
        // Content 300 high in a view of 100 hides 200, and with 50 of it below the view the result
        // is 0.25. When nothing is hidden the division is skipped and the answer is 0 or 1.
        at(out, a) = hidden > 0.001f ? past / hidden : (past > 0.001f ? 1.f : 0.f);
    }
    return out;
}

void ScrollRect::reveal(const Rect& screenRect, float margin) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 a = localPoint(screenRect.min()), b = localPoint(screenRect.max());
    // Subtracting two converted points cancels the viewport's own position and leaves just the
    // margin's length in local units.
    const float unit = std::fabs(localPoint({margin, 0}).x - localPoint({0, 0}).x);
    const Bounds view = viewBounds();
    const bool enabled[2] = {horizontal_, vertical_};
    Vector2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        // Capped at a quarter of the view, the two margins together take at most half of it.
        const float size = at(view.size(), axis), pad = std::min(unit, size / 4);
        const float lo = std::min(at(a, axis), at(b, axis)) - pad;
        const float hi = std::max(at(a, axis), at(b, axis)) + pad;
        if (hi - lo > size)  // too big to show whole: its top, or its left edge
            at(shift, axis) = axis == 1 ? at(view.max, axis) - hi : at(view.min, axis) - lo;
        else if (lo < at(view.min, axis))
            at(shift, axis) = at(view.min, axis) - lo;
        else if (hi > at(view.max, axis))
            at(shift, axis) = at(view.max, axis) - hi;
    }
    if (shift == Vector2{}) return;
    Vector2 p = c->anchoredPosition() + shift;
    if (movement_ != MovementType::Unrestricted) p += offsetFor(p - c->anchoredPosition());
    // Leftover inertia would carry the revealed rectangle away again.
    velocity_ = {};
    moveContent(p);
}

void ScrollRect::describe(nlohmann::json& out) const {
    Vector2 n = normalizedPosition();
    out["normalizedPosition"] = {n.x, n.y};
    out["dragging"] = dragging_;
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setNormalized(0, p.x);
    setNormalized(1, p.y);
}

void ScrollRect::setNormalized(int a, float value) {
    RectTransform* c = content_.get();
    if (!c || !std::isfinite(value)) return;
    Bounds view = viewBounds(), content = contentBounds();
    float hidden = at(content.size(), a) - at(view.size(), a);
    // Reverses normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below the
    // view's. Values outside 0 to 1 are not clamped and go past the ends.
    float wantMin = at(view.min, a) - value * hidden;
    float shift = wantMin - at(content.min, a);
    if (std::fabs(shift) <= 0.01f) return;
    Vector2 ap = c->anchoredPosition();
    at(ap, a) += shift;
    // Set directly and not through moveContent, so it also works on an axis that is disabled for
    // scrolling.
    c->setAnchoredPosition(ap);
    at(velocity_, a) = 0;
}

}  // namespace engine
