#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

void TimeState::advance(double dt) {
    dt = std::max(0.0, dt);
    realtimeSinceStartup += dt;
    double step = std::min(dt, static_cast<double>(maximumDeltaTime));
    unscaledDeltaTime = static_cast<float>(step);
    deltaTime = static_cast<float>(step * timeScale);
    unscaledTime += step;
    time += step * timeScale;
    ++frameCount;
}

}  // namespace engine
