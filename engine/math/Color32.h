#pragma once
// A colour in bytes, as pixels are stored.
#include <cstdint>

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
