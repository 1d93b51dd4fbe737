/*
 * Checks the float and integer helpers against tables and hand-worked numbers, with cases placed
 * where a simpler formula would go wrong: ties, large floats, long time steps and the ends of int.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Mathf.h"

using namespace engine;

// At 1e7 + 1 floats have no fraction bits left, so adding a half and flooring would give 10000002.
TEST(Mathf, RoundHalfEvenTable) {
    struct Case {
        float in, out;
    } cases[] = {{0.5f, 0},       {1.5f, 2},       {2.5f, 2}, {-0.5f, 0},  {-1.5f, -2},
                 {2.4999998f, 2}, {2.5000002f, 3}, {7.0f, 7}, {-2.5f, -2}, {1e7f + 1, 1e7f + 1}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::roundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::roundToIntHalfEven(3.5f), 4);
}

TEST(Mathf, SmoothDampMatchesHandComputedSteps) {
    // smooth time 0.15, dt 1/60, from 0 towards 10: x = 2/0.15/60, e = 1/(1 + x + 0.48x² + 0.235x³)
    Vector3 velocity;
    Vector3 p = Mathf::smoothDamp({0, 0, 0}, {10, 0, 0}, velocity, 0.15f, 1.0f / 60.0f);
    EXPECT_NEAR(p.x, 0.2105124f, 1e-4f);
    EXPECT_NEAR(velocity.x, 23.73209f, 1e-3f);
    // The velocity written by the first call feeds the second, so the same variable must be passed
    // on.
    p = Mathf::smoothDamp(p, {10, 0, 0}, velocity, 0.15f, 1.0f / 60.0f);
    EXPECT_NEAR(p.x, 0.7334002f, 1e-4f);
    EXPECT_NEAR(velocity.x, 38.01682f, 2e-3f);
}

TEST(Mathf, SmoothDampNeverOvershoots) {
    Vector3 velocity{1000, 0, 0};
    // Without the clamp this step would land near 15.06.
    Vector3 p = Mathf::smoothDamp({9.9f, 0, 0}, {10, 0, 0}, velocity, 0.15f, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 10);
}

TEST(Mathf, SaturatingAddHoldsAtTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        // The minimum plus the maximum is -1, which fits and must not be clamped.
        int a, b, sum;
    } cases[] = {{1, 2, 3},        {kMax, 1, kMax},  {kMax - 1, 1, kMax}, {kMax, kMax, kMax},
                 {kMin, -1, kMin}, {kMin, kMax, -1}, {-5, 3, -2}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
