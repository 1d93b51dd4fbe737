#pragma once
// CIELAB (D65): a colour space where equal distances look about equally different, so colours are
// grouped the way the eye groups them rather than by their bytes.
#include "engine/math/Color32.h"

namespace hueworks {

struct LabColor {
    float L = 0, a = 0, b = 0;
};

LabColor toLab(engine::Color32 c);
// Back to 8-bit sRGB, clamped into the gamut; alpha 255.
engine::Color32 fromLab(LabColor lab);
// CIEDE2000 colour difference: how different two colours look (about 1 is just noticeable).
float ciede2000(const LabColor& p, const LabColor& q);
// Squared CIE76 difference.
inline float labDistance2(const LabColor& p, const LabColor& q) {
    const float dL = p.L - q.L, da = p.a - q.a, db = p.b - q.b;
    return dL * dL + da * da + db * db;
}

}  // namespace hueworks
