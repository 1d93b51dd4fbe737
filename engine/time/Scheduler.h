#pragma once
// Delayed calls in scaled or real time, repeating calls and fixed-step routines. A call with an owner
// is dropped when the owner dies. Calls added while the scheduler runs wait for the next pass.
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
    TimerHandle after(double delay, std::function<void()> fn, TimeClock clock = TimeClock::Scaled, Object* owner = nullptr);
    TimerHandle repeating(double delay, double interval, std::function<void()> fn, TimeClock clock = TimeClock::Scaled,
                          Object* owner = nullptr);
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
        TimeClock clock = TimeClock::Scaled;
        std::uint64_t order = 0;
        std::function<void()> fn;
        std::function<bool()> step;
        Ref<Object> owner;  // empty: no owner (or gone)
        bool hasOwner = false;
        std::uint64_t ownerId = 0;
        std::shared_ptr<TimerState> state;
    };
    TimerHandle add(Entry entry, Object* owner);
    bool ownerGone(const Entry& e) const { return e.hasOwner && !e.owner; }

    std::vector<Entry> timers_;
    std::vector<Entry> fixed_;
    std::uint64_t nextOrder_ = 0;
    double scaledNow_ = 0, unscaledNow_ = 0;
};

}  // namespace engine
