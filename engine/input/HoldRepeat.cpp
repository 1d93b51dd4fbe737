#include "engine/input/HoldRepeat.h"

#include <cmath>

namespace engine {

int HoldRepeat::update(bool held, float dt) {
    if (!held) {
        held_ = -1;
        return 0;
    }
    if (held_ < 0) {
        held_ = 0;
        return 1;
    }
    if (!(dt > 0) || !std::isfinite(dt)) return 0;
    const float before = held_;
    held_ += dt;
    // Steps due by a time t: those whose moment delay + k * interval (k >= 0) has passed.
    auto due = [&](float t) { return t < delay_ ? 0 : 1 + static_cast<int>((t - delay_) / interval_); };
    return due(held_) - due(before);
}

}  // namespace engine
