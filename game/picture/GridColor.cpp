/*
 * Rounds colour channels to eleven evenly spaced levels and decides what counts as white from the
 * rounded result.
 */
#include "game/picture/GridColor.h"

#include "engine/math/Mathf.h"

namespace hueworks {

int gridLevel(int channel) {
    return engine::Mathf::roundToIntHalfEven(static_cast<float>(channel) / 25.5f);
}

std::uint8_t gridValue(int level) {
    if (level < 0 || level > 10) return 0;
    // Half to even shows at the odd levels: level 1 is 25.5 and gives 26, level 3 is 76.5 and
    // gives 76.
    return static_cast<std::uint8_t>(engine::Mathf::roundToIntHalfEven(static_cast<float>(level) * 25.5f));
}

std::uint8_t snapChannel(int channel) {
    return gridValue(gridLevel(channel));
}

Color32 snapColor(Color32 c) {
    return Color32{snapChannel(c.r), snapChannel(c.g), snapChannel(c.b), 255};
}

bool isOnGrid(Color32 c) {
    return snapColor(c) == c;
}

bool isGridWhite(Color32 c) {
    // A channel reaches level 10 from 243 up: 242 / 25.5 is 9.49, 243 / 25.5 is 9.53.
    const Color32 s = snapColor(c);
    return s.r == 255 && s.g == 255 && s.b == 255;
}

int colorDistance(Color32 a, Color32 b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace hueworks
