#pragma once
// Legibility of one colour on another: relative luminance and the contrast ratio of two sRGB colours,
// as accessibility guidelines measure them (4.5:1 is the floor for text).
#include "engine/math/Color32.h"

namespace engine {

// The least contrast text should have against what it is drawn on.
inline constexpr float kTextContrast = 4.5f;

// 0 (black) to 1 (white), from the sRGB channels (alpha ignored).
float relativeLuminance(Color32 c);
// From 1 (the same luminance) to 21 (black on white); symmetric.
float contrastRatio(Color32 a, Color32 b);
// top drawn with opacity alpha over an opaque bottom, as the renderer blends (in sRGB values).
Color32 blendOver(Color32 bottom, Color32 top, float alpha);

}  // namespace engine
