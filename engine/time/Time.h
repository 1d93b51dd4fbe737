#pragma once
// Frame time. The engine advances a TimeState each frame from the host's clock and makes it the current
// clock while it lives; Time:: reads the current clock the way game code expects.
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

    // The clock Time:: reads (the current engine's); makeCurrent returns the one it replaces.
    static TimeState* current();
    static TimeState* makeCurrent(TimeState* state);
};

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
