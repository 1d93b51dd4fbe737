#include "game/picture/LabColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hueworks {

namespace {

// D65 white point.
constexpr float kXn = 0.95047f, kYn = 1.0f, kZn = 1.08883f;
constexpr float kEpsilon = 216.f / 24389.f, kKappa = 24389.f / 27.f;

const std::array<float, 256>& linearTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const float c = static_cast<float>(i) / 255.f;
            t[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        }
        return t;
    }();
    return table;
}

float f(float t) {
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.f) / 116.f;
}
float fInverse(float t) {
    const float t3 = t * t * t;
    return t3 > kEpsilon ? t3 : (116.f * t - 16.f) / kKappa;
}

std::uint8_t toSrgbByte(float linear) {
    linear = std::clamp(linear, 0.f, 1.f);
    const float c = linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f));
}

}  // namespace

LabColor toLab(engine::Color32 c) {
    const auto& lin = linearTable();
    const float r = lin[c.r], g = lin[c.g], b = lin[c.b];
    const float x = (0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / kXn;
    const float y = (0.2126729f * r + 0.7151522f * g + 0.0721750f * b) / kYn;
    const float z = (0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / kZn;
    const float fx = f(x), fy = f(y), fz = f(z);
    return {116.f * fy - 16.f, 500.f * (fx - fy), 200.f * (fy - fz)};
}

engine::Color32 fromLab(LabColor lab) {
    const float fy = (lab.L + 16.f) / 116.f, fx = fy + lab.a / 500.f, fz = fy - lab.b / 200.f;
    const float x = fInverse(fx) * kXn, y = fInverse(fy) * kYn, z = fInverse(fz) * kZn;
    const float r = 3.2404542f * x - 1.5371385f * y - 0.4985314f * z;
    const float g = -0.9692660f * x + 1.8760108f * y + 0.0415560f * z;
    const float b = 0.0556434f * x - 0.2040259f * y + 1.0572252f * z;
    return {toSrgbByte(r), toSrgbByte(g), toSrgbByte(b), 255};
}

}  // namespace hueworks
