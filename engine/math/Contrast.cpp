/*
 * Channels are first made linear, then weighted into one luminance per colour, and two luminances
 * give a ratio; blending stays on the raw bytes.
 */
#include "engine/math/Contrast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bytes 0 to 10 take the straight segment, since 10 / 255 = 0.039 lies under the threshold and 11
// / 255 = 0.043 does not.
float linear(std::uint8_t channel) {
    const float c = channel / 255.f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
}  // namespace

float relativeLuminance(Color32 c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color32 a, Color32 b) {
    const float la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking max over min makes argument order irrelevant, and 0.05 keeps black from dividing by
    // zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color32 blendOver(Color32 bottom, Color32 top, float alpha) {
    const float t = std::clamp(alpha, 0.f, 1.f);
    auto mix = [t](std::uint8_t b, std::uint8_t a) {
        return static_cast<std::uint8_t>(std::lround(b + (a - b) * t));
    };
    return {mix(bottom.r, top.r), mix(bottom.g, top.g), mix(bottom.b, top.b), 255};
}

}  // namespace engine
