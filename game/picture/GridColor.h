#pragma once
// The game's 11-level colour grid: what a colour becomes when a picture is opened.
#include <cstdint>

#include "engine/math/Color32.h"

namespace hueworks {

using engine::Color32;

// Channel 0..255 → level 0..10 (c / 25.5 rounded half to even, in single precision).
int gridLevel(int channel);
// Level 0..10 → channel value; any other level gives 0.
std::uint8_t gridValue(int level);
std::uint8_t snapChannel(int channel);
// Quantized red, green and blue with alpha 255; the source alpha is ignored.
Color32 snapColor(Color32 c);
bool isOnGrid(Color32 c);
// White as the game decides it: every quantized channel at 255.
bool isGridWhite(Color32 c);
// Squared distance in RGB, weighted roughly by how the eye sees differences.
int colorDistance(Color32 a, Color32 b);

}  // namespace hueworks
