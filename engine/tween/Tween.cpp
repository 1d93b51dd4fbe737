/*
 * Lets game code read and control a tween without keeping it alive. Calls first lock the weak
 * pointer through live(); a missing or killed body yields a default value or no action. Setters
 * share with(), which runs a small change on the body and returns the handle.
 */
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// The body when it exists and can still be changed.
std::shared_ptr<TweenBody> live(const std::weak_ptr<TweenBody>& w) {
    // The returned pointer keeps the body alive while the caller uses it, even if a callback makes
    // the module drop it.
    auto b = w.lock();
    return b && !b->killed() ? b : nullptr;
}
}  // namespace

bool Tween::active() const {
    return live(body_) != nullptr;
}
bool Tween::isPlaying() const {
    auto b = live(body_);
    return b && b->playing();
}
bool Tween::isComplete() const {
    // An auto-killed tween reads false here, because live() rejects it; setAutoKill(false) is
    // needed to see the completed state after it has played out.
    auto b = live(body_);
    return b && b->completed();
}
float Tween::elapsed() const {
    auto b = live(body_);
    return b ? b->elapsed() : 0.f;
}
float Tween::duration(bool includeLoops) const {
    auto b = live(body_);
    if (!b) return 0.f;
    // fullDuration() counts the delay, so it is taken off: delay 1, duration 2 and 3 loops give 7
    // - 1 = 6. An endless tween gives infinity.
    return includeLoops ? b->fullDuration() - b->delay : b->duration;
}

template <typename F>
Tween& Tween::with(F&& change) {
    if (auto b = live(body_)) change(*b);
    return *this;
}

Tween& Tween::setEase(Ease ease, float overshoot) {
    return with([&](TweenBody& b) {
        b.ease = ease;
        b.overshoot = overshoot;
    });
}
Tween& Tween::setDelay(float seconds) {
    return with([&](TweenBody& b) { b.delay = seconds < 0 ? 0 : seconds; });
}
Tween& Tween::setLoops(int count, LoopType type) {
    return with([&](TweenBody& b) {
        // A count of -5 is stored as -1 and loops forever; 0 is stored as 1 and plays once.
        b.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        b.loopType = type;
    });
}
Tween& Tween::setRelative(bool relative) {
    return with([&](TweenBody& b) { b.relative = relative; });
}
Tween& Tween::setSnapping(bool snapping) {
    return with([&](TweenBody& b) { b.snapping = snapping; });
}
Tween& Tween::setUnscaledTime(bool unscaled) {
    return with([&](TweenBody& b) { b.unscaledTime = unscaled; });
}
Tween& Tween::setAutoKill(bool autoKill) {
    return with([&](TweenBody& b) { b.autoKill = autoKill; });
}
Tween& Tween::setTarget(Object* target) {
    return with([&](TweenBody& b) { b.bindTarget(target); });
}
Tween& Tween::onStart(std::function<void()> fn) {
    return with([&](TweenBody& b) { b.onStart = std::move(fn); });
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    return with([&](TweenBody& b) { b.onUpdate = std::move(fn); });
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
    return with([&](TweenBody& b) { b.onStepComplete = std::move(fn); });
}
Tween& Tween::onComplete(std::function<void()> fn) {
    return with([&](TweenBody& b) { b.onComplete = std::move(fn); });
}
Tween& Tween::onKill(std::function<void()> fn) {
    return with([&](TweenBody& b) { b.onKill = std::move(fn); });
}

void Tween::play() const {
    // A nested tween is moved by its sequence, so it must not start playing by itself.
    if (auto b = live(body_); b && !b->nested()) b->play();
}
void Tween::pause() const {
    if (auto b = live(body_)) b->pause();
}
void Tween::restart() const {
    if (auto b = live(body_); b && !b->nested()) b->restart();
}
void Tween::rewind() const {
    if (auto b = live(body_)) b->rewind();
}
void Tween::complete() const {
    if (auto b = live(body_)) b->complete();
}
void Tween::goTo(float position) const {
    // The position includes the delay, and false means the jump runs none of the tween's own
    // callbacks.
    if (auto b = live(body_)) b->goTo(position, false);
}
void Tween::kill(bool complete) const {
    if (auto b = live(body_)) b->kill(complete);
}

}  // namespace engine
