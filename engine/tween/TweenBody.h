#pragma once
// The timeline shared by property tweens and sequences: delay, duration, loops, ease, callbacks and
// the play state. The tween module owns bodies; game code holds Tween handles to them.
#include <functional>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenBody {
public:
    virtual ~TweenBody() = default;

    // Settings (the handle writes them).
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::kBackOvershoot;
    bool unscaledTime = false;
    bool autoKill = true;   // false keeps a completed tween alive so it can be restarted
    bool relative = false;  // property tweens: the end is start + the given change
    bool snapping = false;  // property tweens: values rounded to whole units
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // A tween on a target dies with it; one without a target lives until it completes or is killed.
    void bindTarget(Object* target);
    bool targetGone() const { return hasTarget_ && !target_; }
    Object* target() const { return target_.get(); }

    // State.
    bool playing() const { return playing_ && !killed_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool nested() const { return nested_; }
    bool started() const { return started_; }
    float elapsed() const { return elapsed_; }  // delay included
    // Delay plus every loop; infinite when looping forever.
    float fullDuration() const;

    // Advances by dt seconds of this tween's clock (the module calls it while playing).
    void advance(float dt);
    // Jumps to a position (delay included), firing callbacks when asked; keeps the play state.
    void goTo(float position, bool fireCallbacks);
    void play() { playing_ = !killed_; }
    void pause() { playing_ = false; }
    void restart();
    // Back to the start values, paused.
    void rewind();
    void kill(bool complete);
    void complete();
    void markNested() {
        nested_ = true;
        playing_ = false;
    }

    // Recomputes the duration from the content (sequences); nothing for property tweens.
    virtual void refreshDuration() {}

protected:
    // Reads the start (and relative end) values; called once before the first application.
    virtual void captureStart() {}
    // Applies progress within loop number `loop`: raw is linear 0..1 (yoyo already folded in), eased
    // is raw through the ease.
    virtual void apply(float eased, float raw, int loop) = 0;
    // Puts the start values back (rewind, restart, a jump back before the delay).
    virtual void resetToStart() { apply(0.f, 0.f, 0); }
    // Runs a callback, logging instead of letting an exception escape the frame.
    static void call(const std::function<void()>& fn);

private:
    void applyAt(float position, bool fireCallbacks);
    void finish();

    Ref<Object> target_;
    bool hasTarget_ = false;
    float elapsed_ = 0;
    int lastLoop_ = 0;
    bool atStart_ = true;  // the start values are what is shown
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

}  // namespace engine
