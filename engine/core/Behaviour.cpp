/*
 * Routes delayed calls to the current engine's scheduler with this behaviour as their owner, and
 * lets unused frame phases switch themselves off.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"

namespace engine {

Behaviour::Behaviour() = default;

// No engine may be running any more, and current() would abort then.
Behaviour::~Behaviour() {
    if (Engine::hasCurrent()) Engine::current().unregisterBehaviour(this);
}

// phases_ starts at 7; clearing kUpdate leaves 6, and Engine::step skips update() from then on. An
// override that calls this base version switches itself off too.
void Behaviour::update() {
    phases_ &= ~kUpdate;
}
void Behaviour::lateUpdate() {
    phases_ &= ~kLateUpdate;
}
void Behaviour::fixedUpdate() {
    phases_ &= ~kFixedUpdate;
}

TimerHandle Behaviour::invoke(float delay, std::function<void()> fn) {
    return Engine::current().scheduler().after(delay, std::move(fn), TimeClock::Scaled, this);
}

TimerHandle Behaviour::invokeRealtime(float delay, std::function<void()> fn) {
    return Engine::current().scheduler().after(delay, std::move(fn), TimeClock::Unscaled, this);
}

TimerHandle Behaviour::invokeRepeating(float delay, float interval, std::function<void()> fn) {
    return Engine::current().scheduler().repeating(delay, interval, std::move(fn), TimeClock::Scaled, this);
}

TimerHandle Behaviour::everyFixedStep(std::function<bool()> step) {
    return Engine::current().scheduler().everyFixedStep(std::move(step), this);
}

void Behaviour::cancelInvoke() {
    Engine::current().scheduler().cancelOwnedBy(this);
}

}  // namespace engine
