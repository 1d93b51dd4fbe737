#pragma once
// Delayed calls in scaled or real time, repeating calls and fixed-step routines. A call with an owner
// is dropped when the owner dies. Calls added while the scheduler runs wait for the next pass.
// Waiting calls sit in a heap per clock, so a frame costs what is due, not what is waiting (a grid
// can have a timer per painted cell).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/TimerHandle.h"

namespace engine {

class Object;

enum class TimeClock { Scaled, Unscaled };

class Scheduler {
public:
    TimerHandle after(double delay, std::function<void()> fn, TimeClock clock = TimeClock::Scaled,
                      Object* owner = nullptr);
    TimerHandle repeating(double delay, double interval, std::function<void()> fn,
                          TimeClock clock = TimeClock::Scaled, Object* owner = nullptr);
    // Calls step() at every fixed step until it returns false.
    TimerHandle everyFixedStep(std::function<bool()> step, Object* owner = nullptr);
    void cancelOwnedBy(const Object* owner);

    // Runs every call due at these clock readings, earliest first.
    void runDue(double scaledTime, double unscaledTime);
    void runFixedStep();
    std::size_t pendingCount() const;
    void clear();

    // The clocks new calls are measured from; the engine keeps them current.
    void setNow(double scaledTime, double unscaledTime) {
        scaledNow_ = scaledTime;
        unscaledNow_ = unscaledTime;
    }

private:
    struct Entry {
        double due = 0;
        double interval = -1;  // < 0: runs once
        std::uint64_t order = 0;
        std::function<void()> fn;
        std::function<bool()> step;
        Ref<Object> owner;  // empty: no owner (or gone)
        std::shared_ptr<TimerState> state;
        TimeClock clock = TimeClock::Scaled;
        bool hasOwner = false;
    };
    TimerHandle add(Entry entry, Object* owner);
    bool ownerGone(const Entry& e) const { return e.hasOwner && !e.owner; }
    bool dead(const Entry& e) const { return e.state->cancelled || e.state->finished || ownerGone(e); }
    std::vector<Entry>& heapOf(TimeClock clock) { return clock == TimeClock::Scaled ? scaled_ : unscaled_; }
    void push(Entry entry);
    // Moves every entry of heap due at now into out.
    void popDue(std::vector<Entry>& heap, double now, std::vector<Entry>& out);
    void compact();
    static constexpr std::size_t kMinCompactAt = 1024;

    std::vector<Entry> scaled_, unscaled_;  // min-heaps by (due, order)
    std::vector<Entry> fixed_;
    std::uint64_t nextOrder_ = 0;
    std::size_t compactAt_ = kMinCompactAt;
    double scaledNow_ = 0, unscaledNow_ = 0;
};

}  // namespace engine
