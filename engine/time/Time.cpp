/*
 * Answers the static Time getters from one shared pointer to the current TimeState. A state has to
 * be installed with makeCurrent() before the getters are used, since reading without one logs an
 * error and aborts. Each advance() then moves all the clocks together.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

namespace {
TimeState* g_clock = nullptr;  // the current engine's, set while it lives

TimeState& clock() {
    if (!g_clock) {
        Log::error("no engine is running (Time)");
        std::abort();
    }
    return *g_clock;
}
}  // namespace

TimeState* TimeState::current() {
    return g_clock;
}

TimeState* TimeState::makeCurrent(TimeState* state) {
    TimeState* previous = g_clock;
    g_clock = state;
    return previous;
}

void TimeState::advance(double dt) {
    // Negative steps count as 0. Only the real-time total takes the whole step: a 1 s stall at
    // timeScale 0.5 adds 1 to realtimeSinceStartup, about 0.333 to unscaledTime and about 0.167 to
    // time.
    dt = std::max(0.0, dt);
    realtimeSinceStartup += dt;
    double step = std::min(dt, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    unscaledTime += step;
    time += step * timeScale;
    ++frameCount;
}

float Time::deltaTime() {
    return clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(clock().time);
}
float Time::unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(clock().realtimeSinceStartup);
}
float Time::timeScale() {
    return clock().timeScale;
}
void Time::setTimeScale(float scale) {
    clock().timeScale = std::max(0.0f, scale);
}
std::int64_t Time::frameCount() {
    return clock().frameCount;
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}

}  // namespace engine
