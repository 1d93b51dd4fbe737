#pragma once
// A tween of one value (float, Vector2, Vector3 or Color) read and written through a getter and a
// setter. The start value is read when the tween first runs (after its delay); a relative tween's end
// is start + the given change.
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenBody.h"

namespace engine {

namespace tween_values {
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
inline Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
inline Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float add(float a, float b) {
    return a + b;
}
inline Vector2 add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// Whole-pixel snapping rounds halves to even, like the familiar tweening libraries.
inline float snap(float v) {
    return Mathf::roundHalfEven(v);
}
inline Vector2 snap(Vector2 v) {
    return {snap(v.x), snap(v.y)};
}
inline Vector3 snap(Vector3 v) {
    return {snap(v.x), snap(v.y), snap(v.z)};
}
inline Color snap(Color c) {
    return c;
}  // colours are not snapped
}  // namespace tween_values

template <typename T>
class PropertyTween : public TweenBody {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), change_(endValue) {}

    // Sets a fixed start value (a "from" tween): the getter is not consulted.
    void setFrom(T from) {
        start_ = from;
        fixedStart_ = true;
    }
    T startValue() const { return start_; }
    T endValue() const { return end_; }

protected:
    void captureStart() override {
        if (targetGone()) return;
        if (!fixedStart_ && getter_) start_ = getter_();
        if (relative) end_ = tween_values::add(start_, change_);
    }
    void apply(float eased, float /*raw*/, int /*loop*/) override {
        if (targetGone() || !setter_) return;
        T v = tween_values::lerp(start_, end_, eased);
        setter_(snapping ? tween_values::snap(v) : v);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    T change_;
    bool fixedStart_ = false;
};

}  // namespace engine
