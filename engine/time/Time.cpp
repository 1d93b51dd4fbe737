/*
 * Advances the frame clocks in double and gives game code float readings of the current engine's
 * state, looked up on each call.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void TimeState::advance(double dt) {
    dt = std::max(0.0, dt);
    realtimeSinceStartup += dt;
    // Only realtimeSinceStartup gets the whole dt. With dt 2, limit 1/3 and timeScale 0.5,
    // unscaledTime gains 0.333 and time 0.167.
    double step = std::min(dt, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    unscaledTime += step;
    time += step * timeScale;
    ++frameCount;
}

namespace {
TimeState& ts() { return Engine::current().time(); }
}  // namespace

float Time::deltaTime() { return ts().deltaTime; }
float Time::unscaledDeltaTime() { return ts().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(ts().time); }
float Time::unscaledTime() { return static_cast<float>(ts().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(ts().realtimeSinceStartup); }
float Time::timeScale() { return ts().timeScale; }
// Zero freezes scaled time while unscaled time runs on; negatives become zero.
void Time::setTimeScale(float scale) { ts().timeScale = std::max(0.0f, scale); }
std::int64_t Time::frameCount() { return ts().frameCount; }
float Time::fixedDeltaTime() { return ts().fixedDeltaTime; }

}  // namespace engine
