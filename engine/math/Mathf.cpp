/*
 * These helpers are stateless except for the velocity that smoothDamp() reads and writes through
 * its reference. The interpolating functions clamp through clamp01(), and the scalar smoothDamp()
 * runs the vector one on a single axis.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

namespace engine::Mathf {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The caller's rounding mode is put
// back before returning.
float roundHalfEven(float v) {
    // nearbyintf honours the current rounding mode, which is to-nearest-even unless changed.
    const int old = std::fegetround();
    if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const float r = std::nearbyintf(v);
    if (old != FE_TONEAREST) std::fesetround(old);
    return r;
}

// The rounded value must fit an int; the cast is undefined beyond that range.
int roundToIntHalfEven(float v) {
    return static_cast<int>(roundHalfEven(v));
}
// If lo is above hi, hi wins. NaN fails both comparisons and comes back as NaN.
float clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
float clamp01(float v) {
    return clamp(v, 0.f, 1.f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
// Equal ends give 0 instead of dividing by zero. Reversed ends work: a = 10, b = 0, v = 2.5 gives
// 0.75.
float inverseLerp(float a, float b, float v) {
    return a == b ? 0.f : clamp01((v - a) / (b - a));
}

// Returning target itself once it is within reach avoids stepping past it. A negative maxDelta
// moves away from the target.
float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool approximately(float a, float b) {
    // The tolerance is relative for large values, with a floor of about 9.5e-7 so that values near
    // zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 original = target;
    const float maxChange = maxSpeed * smoothTime;
    // The gap is shortened rather than the step, so the direction is kept. With a huge maxSpeed
    // the square may overflow to infinity, which just leaves the gap unlimited.
    if (change.sqrMagnitude() > maxChange * maxChange) change = change / change.magnitude() * maxChange;
    target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 out = target + (change + temp) * e;
    // Never overshoot the target.
    if (Vector3::dot(original - current, out - original) > 0) {
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : Vector3{};
    }
    return out;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    Vector3 v{velocity, 0, 0};
    const Vector3 r = smoothDamp({current, 0, 0}, {target, 0, 0}, v, smoothTime, deltaTime, maxSpeed);
    velocity = v.x;
    return r.x;
}

int saturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // Only operands of the same sign can overflow, so the sign of b alone tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace engine::Mathf
