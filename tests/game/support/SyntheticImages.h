/*
 * Builds images by calling a function for each pixel; photoLike supplies one that mixes smooth
 * shading, two flat shapes and seeded noise, so the same size and seed give the same picture
 * again.
 */
#pragma once
// Images made in code for the import's tests: any pattern, and one shaped like a photo (broad shading,
// two sharp-edged shapes, sensor grain).
#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "game/picture/PixelImage.h"

namespace hueworks_test {

inline hueworks::PixelImage made(int w, int h, const std::function<engine::Color32(int, int)>& at) {
    hueworks::PixelImage image(w, h);
    // Row by row, left to right: photoLike draws a random number at each call, so another order
    // would move its grain.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.set(x, y, at(x, y));
    return image;
}

// Limits before the cast, which alone would wrap 260 to 4.
inline std::uint8_t clampedByte(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

inline hueworks::PixelImage photoLike(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    return made(w, h, [&](int x, int y) {
        const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
        // From -4 to 4, one value shared by the three channels, so the grain changes mainly
        // brightness.
        const int n = static_cast<int>(random() % 9) - 4;
        double r = 90 + 80 * std::sin(3 * u + 1) + 40 * v, g = 120 + 60 * std::cos(4 * v + 2 * u),
               b = 160 - 90 * v;
        if (std::hypot(u - 0.3, v - 0.55) < 0.18) r = 200, g = 70, b = 40;
        if (std::hypot(u - 0.7, v - 0.35) < 0.12) r = 30, g = 60, b = 90;
        return engine::Color32{clampedByte(static_cast<int>(r) + n), clampedByte(static_cast<int>(g) + n),
                               clampedByte(static_cast<int>(b) + n), 255};
    });
}

}  // namespace hueworks_test
