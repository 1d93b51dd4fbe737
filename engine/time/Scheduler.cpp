/*
 * Keeps timed calls in timers_ and fixed-step routines in fixed_, and runs them from runDue() and
 * runFixedStep(). Each entry shares a TimerState with its handle: cancelling or finishing sets a
 * flag there, and a pass erases flagged entries after its calls. Callbacks may append to the list
 * being walked, so a pass works by index and copies each callable before calling it.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/io/Log.h"

namespace engine {

// The order number breaks ties between equal due times, and a filled step sends the entry to
// fixed_. hasOwner lets ownerGone() tell a dead owner from no owner. The handle is made before the
// entry, with its state, is moved away.
TimerHandle Scheduler::add(Entry entry, Object* owner) {
    entry.order = nextOrder_++;
    entry.state = std::make_shared<TimerState>();
    if (owner) {
        entry.hasOwner = true;
        entry.ownerId = owner->instanceId();
        entry.owner = owner;
    }
    TimerHandle handle(entry.state);
    (entry.step ? fixed_ : timers_).push_back(std::move(entry));
    return handle;
}

TimerHandle Scheduler::after(double delay, std::function<void()> fn, TimeClock clock, Object* owner) {
    Entry e;
    e.clock = clock;
    e.due = (clock == TimeClock::Scaled ? scaledNow_ : unscaledNow_) + std::max(0.0, delay);
    e.fn = std::move(fn);
    return add(std::move(e), owner);
}

TimerHandle Scheduler::repeating(double delay, double interval, std::function<void()> fn, TimeClock clock,
                                 Object* owner) {
    TimerHandle h = after(delay, std::move(fn), clock, owner);
    // after() has just appended this entry, so back() is the right one. The floor keeps the
    // interval from being negative, which would mean a single run.
    timers_.back().interval = std::max(interval, 1e-6);
    return h;
}

TimerHandle Scheduler::everyFixedStep(std::function<bool()> step, Object* owner) {
    Entry e;
    e.step = std::move(step);
    return add(std::move(e), owner);
}

void Scheduler::cancelOwnedBy(const Object* owner) {
    if (!owner) return;
    // Sets flags without erasing, so indices held by a running pass stay valid.
    for (auto* list : {&timers_, &fixed_})
        for (auto& e : *list)
            if (e.hasOwner && e.ownerId == owner->instanceId()) e.state->cancelled = true;
}

void Scheduler::runDue(double scaledTime, double unscaledTime) {
    // Done first, so delays of calls added by callbacks count from this pass's time.
    setNow(scaledTime, unscaledTime);
    auto isDue = [&](const Entry& e) {
        return e.due <= (e.clock == TimeClock::Scaled ? scaledTime : unscaledTime);
    };
    // Collect what is due now, in due order then creation order; calls added meanwhile wait.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < timers_.size(); ++i)
        if (isDue(timers_[i])) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        const Entry &x = timers_[a], &y = timers_[b];
        return x.due != y.due ? x.due < y.due : x.order < y.order;
    });
    // Holding the states lets the loop see a cancelled call before it indexes timers_, which
    // clear() may have emptied.
    std::vector<std::shared_ptr<TimerState>> states;
    for (std::size_t i : due) states.push_back(timers_[i].state);
    for (std::size_t k = 0; k < due.size(); ++k) {
        auto state = states[k];
        if (state->cancelled || state->finished) continue;
        // Index may have shifted only by appends, so it is still valid.
        Entry& e = timers_[due[k]];
        if (ownerGone(e)) {
            state->cancelled = true;
            continue;
        }
        auto fn = e.fn;  // copy: the call may add timers and reallocate the list
        if (e.interval < 0) {
            state->finished = true;
        } else {
            Entry& again = timers_[due[k]];
            double now = again.clock == TimeClock::Scaled ? scaledTime : unscaledTime;
            // Missed repeats are not replayed one by one: due 2, interval 1 and now 10 give max(3,
            // 9.5) = 9.5, a single catch-up run. At now 2.1 the result is 3, which keeps the
            // rhythm.
            again.due = std::max(again.due + again.interval, now - again.interval * 0.5);
        }
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::error("scheduled call threw: {}", ex.what());
        }
    }
    std::erase_if(timers_, [&](const Entry& e) { return e.state->cancelled || e.state->finished || ownerGone(e); });
}

void Scheduler::runFixedStep() {
    // The count is fixed here, so routines added by a step wait for the next one.
    std::size_t n = fixed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto state = fixed_[i].state;
        if (state->cancelled || state->finished) continue;
        if (ownerGone(fixed_[i])) {
            state->cancelled = true;
            continue;
        }
        auto step = fixed_[i].step;
        // Stays false if step() throws, which ends the routine.
        bool more = false;
        try {
            more = step();
        } catch (const std::exception& ex) {
            Log::error("fixed-step routine threw: {}", ex.what());
        }
        if (!more) state->finished = true;
    }
    std::erase_if(fixed_, [&](const Entry& e) { return e.state->cancelled || e.state->finished || ownerGone(e); });
}

std::size_t Scheduler::pendingCount() const {
    auto live = [](const Entry& e) { return !e.state->cancelled && !e.state->finished; };
    return std::count_if(timers_.begin(), timers_.end(), live) + std::count_if(fixed_.begin(), fixed_.end(), live);
}

void Scheduler::clear() {
    for (auto* list : {&timers_, &fixed_})
        for (auto& e : *list) e.state->cancelled = true;
    timers_.clear();
    fixed_.clear();
}

}  // namespace engine
