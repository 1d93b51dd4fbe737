/*
 * Draws integers from a Mersenne Twister kept as a module of the current engine.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct RandomSource final : EngineModule {
    std::mt19937 generator{std::random_device{}()};
};

std::mt19937& generator() {
    return Engine::current().get<RandomSource>().generator;
}

}  // namespace

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

void Random::seed(unsigned value) {
    generator().seed(value);
}

}  // namespace engine
