/*
 * Turns an elapsed position into loop number and eased progress, and fires the callbacks around
 * it. advance(), goTo(), complete() and a completing kill() all set elapsed_ and pass through
 * applyAt(), which captures the start values on first use and calls the subclass's apply().
 * Callbacks may restart or kill the tween, so state flags are checked again after them.
 */
#include "engine/tween/TweenBody.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Log.h"

namespace engine {

void TweenBody::call(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::error("tween callback threw: {}", ex.what());
    }
}

void TweenBody::bindTarget(Object* target) {
    // Remembered separately so that an emptied reference can be told apart from a tween that never
    // had a target.
    hasTarget_ = target != nullptr;
    target_ = target;
}

float TweenBody::fullDuration() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. A loop
    // count of 0 counts as 1.
    return delay + std::max(0.f, duration) * static_cast<float>(std::max(1, loops));
}

void TweenBody::applyAt(float position, bool fire) {
    if (position < delay) {
        if (started_ && !atStart_) resetToStart();
        atStart_ = true;
        lastLoop_ = 0;
        return;
    }
    if (!started_) {
        started_ = true;
        captureStart();
        if (fire) call(onStart);
    }
    const int loopCount = loops < 0 ? std::numeric_limits<int>::max() : std::max(1, loops);
    float local = position - delay, raw = 1;
    int loop = 0;
    if (duration > 0) {
        float index = std::floor(local / duration);
        // At the very end the index is one too high: local 6 with duration 2 and 3 loops gives 3.
        // Capping the loop at 2 makes raw 1, the end value, instead of 0 in a fourth loop.
        loop = index >= static_cast<float>(loopCount) ? loopCount - 1 : static_cast<int>(index);
        raw = std::clamp((local - static_cast<float>(loop) * duration) / duration, 0.f, 1.f);
    } else {
        loop = loopCount - 1;
    }
    // Odd loops run backwards, so a yoyo with 2 loops ends on its start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1 - raw;
    apply(Easing::evaluate(ease, raw, overshoot), raw, loop);
    atStart_ = false;
    if (!fire) {
        lastLoop_ = loop;
        return;
    }
    call(onUpdate);
    // Fires once per loop boundary crossed, so a step from loop 0 to loop 2 fires twice. The final
    // loop is reported by finish() or goTo().
    for (; lastLoop_ < loop; ++lastLoop_) call(onStepComplete);
    lastLoop_ = loop;
}

void TweenBody::advance(float dt) {
    if (killed_ || !playing_) return;
    if (targetGone()) {
        kill(false);
        return;
    }
    elapsed_ += std::max(0.f, dt);
    const float end = fullDuration();
    if (elapsed_ < end) {
        applyAt(elapsed_, true);
        return;
    }
    if (killed_) return;
    elapsed_ = end;
    applyAt(end, true);
    if (!killed_) finish();  // a callback may have killed it on the way
}

void TweenBody::finish() {
    // Both flags are set before the callbacks, so a restart() made inside one is not overwritten.
    completed_ = true;
    playing_ = false;
    call(onStepComplete);
    call(onComplete);
    // A completion handler may have restarted the tween; it lives on then.
    if (completed_ && autoKill && !nested_) kill(false);
}

void TweenBody::goTo(float position, bool fire) {
    if (killed_) return;
    const float end = fullDuration();
    elapsed_ = std::clamp(position, 0.f, end);
    applyAt(elapsed_, fire);
    const bool wasComplete = completed_;
    // Moving back before the end clears completion, so onComplete can fire again on the next
    // arrival. Reaching the end here does not auto-kill, which lets a sequence replay its nested
    // tweens.
    completed_ = std::isfinite(end) && elapsed_ >= end;
    if (completed_ && !wasComplete && fire) {
        call(onStepComplete);
        call(onComplete);
    }
}

void TweenBody::restart() {
    if (killed_) return;
    rewind();
    playing_ = true;
}

void TweenBody::rewind() {
    if (killed_) return;
    // started_ stays true, so a replay reuses the captured start values and does not fire onStart
    // again.
    if (started_ && !atStart_) resetToStart();
    atStart_ = true;
    elapsed_ = 0;
    lastLoop_ = 0;
    completed_ = false;
    playing_ = false;
}

void TweenBody::complete() {
    if (killed_ || completed_) return;
    const float end = fullDuration();
    elapsed_ = std::isfinite(end) ? end : delay + duration;
    applyAt(elapsed_, true);
    if (!killed_) finish();
}

void TweenBody::kill(bool completeFirst) {
    if (killed_) return;
    if (completeFirst && !completed_) {
        const float end = fullDuration();
        elapsed_ = std::isfinite(end) ? end : delay + duration;
        applyAt(elapsed_, true);
        completed_ = true;
        call(onComplete);
    }
    // Set before onKill runs, so a kill() from that handler returns at once.
    killed_ = true;
    playing_ = false;
    call(onKill);
}

}  // namespace engine
