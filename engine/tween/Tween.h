#pragma once
// A handle to a running tween or sequence. Setters chain and return the handle; every call is a no-op
// once the tween is gone (killed, completed with auto-kill, or its target destroyed).
#include <functional>
#include <memory>

#include "engine/tween/TweenBody.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenBody> body) : body_(body) {}

    // Exists and has not been killed.
    bool active() const;
    bool isPlaying() const;
    bool isComplete() const;
    float elapsed() const;
    float duration(bool includeLoops = true) const;

    Tween& setEase(Ease ease, float overshoot = Easing::kBackOvershoot);
    Tween& setDelay(float seconds);
    // count -1 loops forever.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setRelative(bool relative = true);
    // Rounds every value to whole units (pixels).
    Tween& setSnapping(bool snapping = true);
    // Runs on real time, unaffected by the time scale.
    Tween& setUnscaledTime(bool unscaled = true);
    // false keeps the tween after it completes, so it can be rewound and restarted.
    Tween& setAutoKill(bool autoKill);
    // Ties the tween's life to an object: it is killed when the object is destroyed.
    Tween& setTarget(Object* target);
    Tween& onStart(std::function<void()> fn);
    Tween& onUpdate(std::function<void()> fn);
    Tween& onStepComplete(std::function<void()> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& onKill(std::function<void()> fn);

    void play() const;
    void pause() const;
    void restart() const;
    void rewind() const;
    void complete() const;
    void goTo(float position) const;
    // Stops for good; runs the completion only when asked to.
    void kill(bool complete = false) const;

    std::shared_ptr<TweenBody> body() const { return body_.lock(); }

private:
    template <typename F>
    Tween& with(F&& change);
    std::weak_ptr<TweenBody> body_;
};

}  // namespace engine
