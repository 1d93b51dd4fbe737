#pragma once
// Random numbers from the current engine's own generator, seeded from the system when first used;
// seed() makes a run repeat. Engines in one process draw apart: one never moves another's sequence.
namespace engine {

class Random {
public:
    // An integer n with min <= n < max; min when max <= min.
    static int range(int min, int max);
    static void seed(unsigned value);
};

}  // namespace engine
