#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace {

std::vector<int> draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::range(0, 1000));
    return out;
}

// A seed repeats a run, and an engine started inside another leaves the outer one's sequence alone.
TEST(Random, EachEngineDrawsItsOwnSequence) {
    std::vector<int> alone;
    {
        engine::Engine e;
        engine::Random::seed(42);
        alone = draws(6);
    }
    engine::Engine outer;
    engine::Random::seed(42);
    std::vector<int> interrupted = draws(3);
    {
        engine::Engine inner;
        draws(5);
    }
    const std::vector<int> rest = draws(3);
    interrupted.insert(interrupted.end(), rest.begin(), rest.end());
    EXPECT_EQ(interrupted, alone);
    EXPECT_EQ(engine::Random::range(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(engine::Random::range(5, 2), 5);
    EXPECT_EQ(engine::Random::range(3, 4), 3);
}

}  // namespace
