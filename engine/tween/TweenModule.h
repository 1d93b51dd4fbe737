#pragma once
// Owns every running tween and advances them after the frame's delayed calls, each on its own clock
// (scaled or real time). Keeps the iteration contract: tweens started during the pass wait for the
// next one; killed ones are dropped after it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class Object;
class TweenBody;

class TweenModule : public EngineModule {
public:
    void add(std::shared_ptr<TweenBody> tween);
    void onFrame(FramePhase phase) override;
    // Advances every tween by these clock steps (the frame hook passes the engine's deltas).
    void update(float scaledDelta, float unscaledDelta);

    // Kills the tweens on target (or on a component of it, when target is a GameObject).
    int kill(const Object* target, bool complete = false);
    void killAll(bool complete = false);
    // Live tweens, nested ones not counted.
    std::size_t activeCount() const;

private:
    void compact();
    std::vector<std::shared_ptr<TweenBody>> tweens_;
    std::vector<std::shared_ptr<TweenBody>> pending_;
    bool updating_ = false;
};

}  // namespace engine
