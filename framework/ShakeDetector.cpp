/*
 * Counts back-and-forth swings of the accelerometer's x/y direction and calls the stored action
 * once enough have followed one another. WaitingShake arms the detector and sets the starting
 * reference; update then compares the current direction with the last counted one, and a counted
 * swing becomes the new reference. Too long a pause between swings drops the count.
 */
#include "framework/ShakeDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace TamberCommon {

void ShakeDetector::WaitingShake(std::function<void()> action) {
    actionShake = std::move(action);
    running = true;
    lastAcceleration = {0, -1};
    lastTimeChangeAcceleration = engine::Time::unscaledTime();
    numChangeAcceleration = 0;
    lastAngle = 0;
}

engine::Vector3 ShakeDetector::GetAcceleration() const {
    return engine::Input::acceleration();
}

float ShakeDetector::signedAngle(engine::Vector2 cur, engine::Vector2 last) {
    float lengths = cur.magnitude() * last.magnitude();
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio slightly past 1, where acos returns NaN.
    float cosine = std::clamp(engine::Vector2::dot(cur, last) / lengths, -1.0f, 1.0f);
    float angle = std::acos(cosine) * 57.29578f;
    float cross = cur.x * last.y - cur.y * last.x;
    return cross < 0 ? -angle : angle;
}

void ShakeDetector::resetWindow(float now) {
    engine::Vector3 a = GetAcceleration();
    lastAcceleration = {a.x, a.y};
    lastTimeChangeAcceleration = now;
    numChangeAcceleration = 0;
    lastAngle = 0;
}

void ShakeDetector::update() {
    if (!running) return;
    const float now = engine::Time::unscaledTime();
    if (now - lastTimeChangeAcceleration >= maxTimeToChangeAcceleration) resetWindow(now);
    engine::Vector3 a = GetAcceleration();
    engine::Vector2 cur{a.x, a.y};
    float angle = signedAngle(cur, lastAcceleration);
    // A swing must turn against the previous one; lastAngle 0 lets the first go either way. From
    // (0,-1) to (1,0) gives -90 and back again gives +90, so both count.
    if (lastAngle * angle <= 0 && std::fabs(angle) > minAngleChangeAcceleration &&
        now - lastTimeChangeAcceleration < maxTimeToChangeAcceleration) {
        ++numChangeAcceleration;
        lastTimeChangeAcceleration = now;
        lastAcceleration = cur;
        lastAngle = angle;
    }
    if (numChangeAcceleration >= numChangeAccelerationToShake) {
        engine::Log::info("Shake Detected");
        if (actionShake) actionShake();
    }
}

}  // namespace TamberCommon
