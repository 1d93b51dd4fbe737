#pragma once
// Calls back when the device is shaken back and forth a set number of times within a time window,
// reading the accelerometer's x and y every frame in unscaled time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace TamberCommon {

class ShakeDetector : public engine::Behaviour {
public:
    int numChangeAccelerationToShake = 3;
    float maxTimeToChangeAcceleration = 0.5f;
    float minAngleChangeAcceleration = 30.0f;

    engine::Vector2 lastAcceleration{0, -1};
    float lastTimeChangeAcceleration = 0;
    std::function<void()> actionShake;
    bool running = false;
    int numChangeAcceleration = 0;
    float lastAngle = 0;

    void WaitingShake(std::function<void()> action);
    void Stop() { running = false; }
    engine::Vector3 GetAcceleration() const;
    // Signed angle in degrees from `from` to `to` (0 for near-zero vectors).
    static float signedAngle(engine::Vector2 from, engine::Vector2 to);

protected:
    void update() override;

private:
    void resetWindow(float now);
};

}  // namespace TamberCommon
