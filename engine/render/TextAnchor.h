#pragma once
// Where a text sits in its box (or, for world text, around its position): vertical then horizontal.
#include <cstdint>

namespace engine {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 = left, 0.5 = centre, 1 = right.
constexpr float horizontalFactor(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0 = bottom, 0.5 = middle, 1 = top.
constexpr float verticalFactor(TextAnchor a) {
    return 1.0f - static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace engine
