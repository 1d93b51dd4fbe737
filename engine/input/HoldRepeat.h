#pragma once
// A held key or button read as a stream of steps, as a keyboard repeats: one step when it goes down,
// then after `delay` seconds one every `interval` seconds for as long as it stays down.
namespace engine {

class HoldRepeat {
public:
    static constexpr float kDelay = 0.4f;
    static constexpr float kInterval = 0.08f;

    explicit HoldRepeat(float delay = kDelay, float interval = kInterval)
        : delay_(delay), interval_(interval) {}
    // The steps due this frame, given whether it is held now and the frame's real time.
    int update(bool held, float dt);
    void reset() { held_ = -1; }

private:
    float delay_, interval_;
    float held_ = -1;  // seconds held; negative while up
};

}  // namespace engine
