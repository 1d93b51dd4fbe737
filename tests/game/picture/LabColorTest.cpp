// CIEDE2000 against published reference pairs (the hue-angle and chroma corner cases included).
#include <gtest/gtest.h>

#include "game/picture/LabColor.h"

using hueworks::ciede2000;
using hueworks::LabColor;

TEST(LabColor, Ciede2000MatchesTheReferencePairs) {
    struct Pair {
        LabColor a, b;
        float expected;
    } pairs[] = {
        {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425f},
        {{50, 0, 0}, {50, -1, 2}, 2.3669f},        // one colour without chroma: its hue is 0
        {{50, 2.5f, 0}, {73, 25, -18}, 27.1492f},  // large lightness difference
        {{50, 2.5f, 0}, {61, -5, 29}, 22.8977f},   // mean hue across the 0/360 seam
        {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f},
        {{50, 0, 0}, {50, 0, 0}, 0},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(ciede2000(p.a, p.b), p.expected, 1e-3f) << p.expected;
        EXPECT_NEAR(ciede2000(p.b, p.a), p.expected, 1e-3f) << "symmetric: " << p.expected;
    }
}
