#pragma once
// A component with per-frame calls. Only the phases a behaviour overrides are called: the base
// versions of update/lateUpdate/fixedUpdate take the behaviour off their list on first call.
#include <functional>

#include "engine/core/Component.h"
#include "engine/time/TimerHandle.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;
    Behaviour* asBehaviour() override { return this; }

    // Delayed call owned by this behaviour: cancelled when it is destroyed.
    TimerHandle invoke(float delaySeconds, std::function<void()> fn);
    TimerHandle invokeRealtime(float delaySeconds, std::function<void()> fn);
    TimerHandle invokeRepeating(float delaySeconds, float intervalSeconds, std::function<void()> fn);
    // Runs step() at every fixed step until it returns false.
    TimerHandle everyFixedStep(std::function<bool()> step);
    void cancelInvoke();

protected:
    Behaviour();

    virtual void start() {}
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Engine;
    enum : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
    unsigned phases_ = kUpdate | kLateUpdate | kFixedUpdate;
    bool started_ = false;
    std::size_t slot_ = 0;  // position in the engine's behaviour list
};

}  // namespace engine
