#include "game/theme/ColorNames.h"

#include <cmath>
#include <numbers>

namespace hueworks {

namespace {

struct OkLch {
    float L, C, h;  // L 0..100, chroma in the same scale, hue in degrees
};

float linear(std::uint8_t c) {
    const float v = c / 255.f;
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

// OKLab (Björn Ottosson's matrices), as lightness, chroma and hue.
OkLch okLch(engine::Color32 c) {
    const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    const float L = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    const float A = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float B = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    float h = std::atan2(B, A) * 180.f / std::numbers::pi_v<float>;
    if (h < 0) h += 360;
    return {100 * L, 100 * std::hypot(A, B), h};
}

// A hue sector from `from` degrees to the next one: its name, the name of its dark shades when they
// have one of their own, and the lightness under which a shade is dark and over which (with little
// chroma) it is light.
struct Sector {
    float from;
    const char* name;
    const char* darkName;
    float darkBelow, lightAbove, lightChroma;
};
constexpr Sector kSectors[] = {{10, "red", nullptr, 45, 70, 20},     {45, "orange", "brown", 58, 85, 22},
                               {85, "yellow", "olive", 72, 96, 15},  {125, "green", nullptr, 50, 80, 22},
                               {170, "cyan", "teal", 60, 88, 14},    {215, "blue", nullptr, 40, 72, 20},
                               {280, "purple", nullptr, 40, 72, 20}, {340, "pink", nullptr, 45, 80, 22}};
constexpr float kNeutralChroma = 2.5f;

const Sector& sectorOf(float hue) {
    const Sector* found = &kSectors[std::size(kSectors) - 1];  // below the first: the last wraps round
    for (const Sector& s : kSectors)
        if (hue >= s.from) found = &s;
    return *found;
}

std::string neutral(float L) {
    if (L < 25) return "black";
    if (L < 48) return "dark grey";
    if (L < 70) return "grey";
    if (L < 92) return "light grey";
    return "white";
}

}  // namespace

std::string ColorNames::nameOf(engine::Color32 colour) {
    const OkLch c = okLch(colour);
    if (c.C < kNeutralChroma) return neutral(c.L);
    const Sector& s = sectorOf(c.h);
    const std::string name = s.name;
    const bool redOrPink = name == "red" || name == "pink";
    if (redOrPink && c.L > 78 && c.C < 12) return "pink";  // a pale red
    if ((name == "orange" || name == "yellow") && c.C < 8 && c.L > 75) return "beige";
    if (c.L < s.darkBelow) return s.darkName ? s.darkName : "dark " + name;
    if (c.C < 6 && c.L > 70) return "pale " + name;
    if (c.L > s.lightAbove && c.C < s.lightChroma) return "light " + name;
    return name;
}

}  // namespace hueworks
