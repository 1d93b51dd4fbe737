/*
 * Blending works on float channels that may leave 0..1, and only toBytes() brings them back into
 * range. Multiplying tints channel by channel, alpha included, and equality is exact, with no
 * tolerance.
 */
#pragma once
// A colour in floats 0..1, with conversions to and from bytes.
#include <algorithm>
#include <cmath>

#include "engine/math/Color32.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color&, const Color&) = default;

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // t is not clamped, unlike Mathf::lerp: t = 1.5 from 0 to 1 gives 1.5, which stays out of
    // range until toBytes() clamps it.
    static constexpr Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color fromBytes(Color32 c) {
        return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    }
    // Byte conversion rounds to nearest like the familiar engines (clamped).
    Color32 toBytes() const {
        // Clamping comes before the cast, since a value past 255 would not fit a byte. 0.5 * 255 =
        // 127.5 rounds away from zero to 128.
        auto q = [](float v) {
            return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
        };
        return {q(r), q(g), q(b), q(a)};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace engine
