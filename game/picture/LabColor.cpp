/*
 * Converts between 8-bit sRGB and CIELAB by way of linear RGB and XYZ, and measures colour
 * differences with CIEDE2000. The two directions mirror each other: the curve, matrix and white
 * point applied in one are undone in reverse order in the other.
 */
#include "game/picture/LabColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hueworks {

namespace {

// D65 white point.
constexpr float kXn = 0.95047f, kYn = 1.0f, kZn = 1.08883f;
// The cube root and the straight line meet here: kKappa * kEpsilon is 8, and (8 + 16) / 116 equals
// 6 / 29, the cube root of 216 / 24389. Changing one constant alone would open a step in the
// curve.
constexpr float kEpsilon = 216.f / 24389.f, kKappa = 24389.f / 27.f;

const std::array<float, 256>& linearTable() {
    // Built once, on the first call; an 8-bit channel has just 256 values, so later conversions
    // avoid std::pow.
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
    // The test is on the cube, so the switch falls at the same point as in f.
    return t3 > kEpsilon ? t3 : (116.f * t - 16.f) / kKappa;
}

std::uint8_t toSrgbByte(float linear) {
    // Colours outside the gamut arrive below 0 or above 1; the clamp comes before std::pow, and so
    // before the conversion to a byte.
    linear = std::clamp(linear, 0.f, 1.f);
    const float c = linear <= 0.0031308f ? 12.92f * linear : 1.055f * std::pow(linear, 1.f / 2.4f) - 0.055f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f));
}

constexpr double kPi = 3.14159265358979323846;

double degrees(double radians) {
    return radians * 180.0 / kPi;
}
double radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Hue angle in degrees, 0..360.
double hueOf(double b, double a) {
    if (a == 0 && b == 0) return 0;
    const double h = degrees(std::atan2(b, a));
    // std::atan2 gives -180 to 180, so negative angles move up a full turn.
    return h < 0 ? h + 360 : h;
}

}  // namespace

float ciede2000(const LabColor& p, const LabColor& q) {
    const double c1 = std::hypot(p.a, p.b), c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + 6103515625.0)));  // 25^7
    // Stretches the a axis near grey: g is 0.5 at zero chroma and falls towards 0 for vivid
    // colours.
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1p = std::hypot(a1, double{p.b}), c2p = std::hypot(a2, double{q.b});
    const double h1 = hueOf(p.b, a1), h2 = hueOf(q.b, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0;
    // A grey has no hue, so with zero chroma on either side the hue difference stays 0. Otherwise
    // the shorter way round is taken: 350 to 10 gives -340, then 20.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));
    const double lMean = (p.L + q.L) / 2, cMeanP = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    // The mean hue also follows the shorter arc: 350 and 10 average to 0, not 180. When one colour
    // is grey its hue is 0, so the plain sum is the other's hue.
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean /= 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cMeanP, sH = 1 + 0.015 * cMeanP * t;
    const double cMeanP7 = std::pow(cMeanP, 7);
    // This term links the chroma and hue differences, and acts mainly on blues, around a mean hue
    // of 275.
    const double rT = -2 * std::sqrt(cMeanP7 / (cMeanP7 + 6103515625.0)) *
                      std::sin(radians(60 * std::exp(-std::pow((hMean - 275) / 25, 2))));
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return static_cast<float>(std::sqrt(l * l + c * c + h * h + rT * c * h));
}

LabColor toLab(engine::Color32 c) {
    const auto& lin = linearTable();
    const float r = lin[c.r], g = lin[c.g], b = lin[c.b];
    // Each matrix row sums to its white point value, so a grey gets x = y = z and a and b of about
    // 0.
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
