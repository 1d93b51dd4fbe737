#pragma once
// A handle to a delayed or repeating call: cancel it, or ask whether it is still pending.
#include <memory>

namespace engine {

struct TimerState {
    bool cancelled = false;
    bool finished = false;
};

class TimerHandle {
public:
    TimerHandle() = default;
    explicit TimerHandle(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}

    void cancel() const {
        if (auto s = state_.lock()) s->cancelled = true;
    }
    // True while the call is still waiting to run (or, for repeating calls, still repeating).
    bool pending() const {
        auto s = state_.lock();
        return s && !s->cancelled && !s->finished;
    }

private:
    std::weak_ptr<TimerState> state_;
};

}  // namespace engine
