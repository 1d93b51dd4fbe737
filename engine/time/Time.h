#pragma once
// Frame time. The engine advances a TimeState each frame from the host's clock; Time:: reads the
// current engine's state the way game code expects.
#include <cstdint>

namespace engine {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never turns into a huge step

    // Starts a frame of dt real seconds.
    void advance(double dt);
};

// Defined in core (core/Facades.cpp), which owns the engine whose state they read.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static std::int64_t frameCount();
    static float fixedDeltaTime();
};

}  // namespace engine
