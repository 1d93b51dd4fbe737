/*
 * Turns linear progress into eased progress with one formula per curve, chosen in evaluate(), with
 * helpers for the bounce and elastic shapes. The In forms of bounce and elastic are their Out
 * forms turned round, 1 - out(1 - t). Conversion between curves and words goes by position in
 * kNames.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine::Easing {
namespace {
constexpr float kPi = 3.14159265358979323846f;

// Four parabolas that meet at height 1, with low points 0, 0.75, 0.9375 and 0.984375. At the first
// seam, t = 1 / 2.75, the value is 7.5625 / 2.75² = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float outElastic(float t) {
    // The ends are returned directly because the formula gives about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    constexpr float c = 2 * kPi / 3;
    return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float inOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    constexpr float c = 2 * kPi / 4.5f;
    // At t = 0.5 the sine is -1, so both halves give 0.5 and join without a jump.
    float s = std::sin((20 * t - 11.125f) * c);
    return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * s) / 2 : std::pow(2.f, -20 * t + 10) * s / 2 + 1;
}

// Must keep the order and count of Ease, since parse() casts an index to the enum and name() does
// the reverse.
constexpr std::array<std::string_view, 22> kNames = {
    "Linear",       "InQuad",   "OutQuad",   "InOutQuad",  "InCubic",   "OutCubic",
    "InOutCubic",   "InSine",   "OutSine",   "InOutSine",  "InExpo",    "OutExpo",
    "InOutExpo",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
    "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
}  // namespace

float evaluate(Ease ease, float t, float s) {
    // Makes the ends exact: InExpo would otherwise start at 2^-10, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InBack:
            // Dips below zero first: t = 0.5 with s = 1.70158 gives about -0.088. OutBack mirrors
            // this, reaching about 1.088.
            return (s + 1) * t * t * t - s * t * t;
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            // Whatever k is, both halves give 0.5 at the middle.
            float k = s * 1.525f;
            return t < 0.5f ? std::pow(2 * t, 2.f) * ((k + 1) * 2 * t - k) / 2
                            : (std::pow(2 * t - 2, 2.f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
        }
        case Ease::InElastic:
            return 1 - outElastic(1 - t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::InBounce:
            return 1 - outBounce(1 - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            // Each half is a bounce at half height: t = 0.25 gives (1 - outBounce(0.5)) / 2 = (1 -
            // 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

std::optional<Ease> parse(std::string_view text) {
    // The match is exact, including case.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view name(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

}  // namespace engine::Easing
