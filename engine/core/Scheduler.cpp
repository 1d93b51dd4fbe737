/*
 * Runs delayed, repeating and fixed-step calls. Timed entries go into one heap per clock; runDue
 * takes the due ones out of both, merges them into one order and calls them. Fixed-step routines
 * sit in a plain list that runFixedStep walks. An entry and its handle share a TimerState, so
 * cancelling just sets a flag, and the entry is removed later.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// The heap's order: std::push_heap keeps the largest first, so "later" compares as smaller.
template <typename E>
bool later(const E& a, const E& b) {
    // Equal due times fall back to creation order: of two calls due at 5.0 with orders 3 and 7,
    // number 3 runs first.
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

TimerHandle Scheduler::add(Entry entry, Object* owner) {
    entry.order = nextOrder_++;
    entry.state = std::make_shared<TimerState>();
    if (owner) {
        // An empty Ref cannot tell "no owner" from "owner gone", so this flag records that there
        // was one.
        entry.hasOwner = true;
        entry.owner = owner;
    }
    TimerHandle handle(entry.state);
    if (entry.step)
        fixed_.push_back(std::move(entry));
    else
        push(std::move(entry));
    return handle;
}

void Scheduler::push(Entry entry) {
    auto& heap = heapOf(entry.clock);
    heap.push_back(std::move(entry));
    std::push_heap(heap.begin(), heap.end(), later<Entry>);
}

TimerHandle Scheduler::after(double delay, std::function<void()> fn, TimeClock clock, Object* owner) {
    Entry e;
    e.clock = clock;
    // Measured from the last clock reading given to setNow; a negative delay counts as zero.
    e.due = (clock == TimeClock::Scaled ? scaledNow_ : unscaledNow_) + std::max(0.0, delay);
    e.fn = std::move(fn);
    return add(std::move(e), owner);
}

TimerHandle Scheduler::repeating(double delay, double interval, std::function<void()> fn, TimeClock clock,
                                 Object* owner) {
    Entry e;
    e.clock = clock;
    e.due = (clock == TimeClock::Scaled ? scaledNow_ : unscaledNow_) + std::max(0.0, delay);
    // Kept above zero because a negative interval marks a call that runs once.
    e.interval = std::max(interval, 1e-6);
    e.fn = std::move(fn);
    return add(std::move(e), owner);
}

TimerHandle Scheduler::everyFixedStep(std::function<bool()> step, Object* owner) {
    Entry e;
    e.step = std::move(step);
    return add(std::move(e), owner);
}

void Scheduler::cancelOwnedBy(const Object* owner) {
    if (!owner) return;
    for (auto* list : {&scaled_, &unscaled_, &fixed_})
        for (auto& e : *list)
            if (e.hasOwner && e.owner.get() == owner) e.state->cancelled = true;
}

void Scheduler::popDue(std::vector<Entry>& heap, double now, std::vector<Entry>& out) {
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), later<Entry>);
        out.push_back(std::move(heap.back()));
        heap.pop_back();
    }
}

void Scheduler::compact() {
    for (auto* heap : {&scaled_, &unscaled_}) {
        std::erase_if(*heap, [&](const Entry& e) { return dead(e); });
        // Erasing from the middle breaks the heap order, so it is rebuilt.
        std::make_heap(heap->begin(), heap->end(), later<Entry>);
    }
}

void Scheduler::runDue(double scaledTime, double unscaledTime) {
    setNow(scaledTime, unscaledTime);
    // Cancelled calls and those of dead owners wait in the heaps until due, unless the heaps double.
    if (scaled_.size() + unscaled_.size() > compactAt_) {
        compact();
        // The limit follows what survived: 3000 entries left set it to 6000, while 100 leave it at
        // 1024. The cost of sweeping is thus spread over many additions.
        compactAt_ = std::max(kMinCompactAt, 2 * (scaled_.size() + unscaled_.size()));
    }
    // Taken out first, so calls added meanwhile wait for the next pass; run in due then creation order.
    std::vector<Entry> due;
    popDue(scaled_, scaledTime, due);
    popDue(unscaled_, unscaledTime, due);
    if (due.empty()) return;
    // The arguments are swapped to sort earliest first, the reverse of the heap's comparison.
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return later(b, a); });
    for (Entry& e : due) {
        // Checked just before each call, since an earlier call in this pass may have destroyed the
        // owner or cancelled the entry.
        if (ownerGone(e)) e.state->cancelled = true;
        if (dead(e)) continue;
        if (e.interval < 0) {
            e.state->finished = true;
        } else {
            const double now = e.clock == TimeClock::Scaled ? scaledTime : unscaledTime;
            // The copy shares the state and is queued before the call, so a call that cancels its
            // own handle also stops the repeat.
            Entry again = e;
            // Keeps the rhythm without replaying a long backlog. With interval 1 and due 10,
            // running at 10.25 gives 11; running at 20 gives 19.5, so one catch-up call follows at
            // the next pass instead of nine.
            again.due = std::max(e.due + e.interval, now - e.interval * 0.5);
            push(std::move(again));
        }
        try {
            e.fn();
        } catch (const std::exception& ex) {
            Log::error("scheduled call threw: {}", ex.what());
        }
    }
}

void Scheduler::runFixedStep() {
    // The count is fixed up front, so routines added by a step wait for the next one.
    std::size_t n = fixed_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto state = fixed_[i].state;
        if (state->cancelled || state->finished) continue;
        if (ownerGone(fixed_[i])) {
            state->cancelled = true;
            continue;
        }
        // Copied, because a step that adds a routine may reallocate fixed_ while it is still
        // running.
        auto step = fixed_[i].step;
        bool more = false;
        try {
            more = step();
        } catch (const std::exception& ex) {
            Log::error("fixed-step routine threw: {}", ex.what());
        }
        // A routine that threw left more false, so it ends here too.
        if (!more) state->finished = true;
    }
    std::erase_if(fixed_, [&](const Entry& e) { return dead(e); });
}

std::size_t Scheduler::pendingCount() const {
    // Owners are not checked, so an entry whose owner has gone counts until a pass flags or
    // removes it.
    auto live = [](const Entry& e) { return !e.state->cancelled && !e.state->finished; };
    std::size_t count = 0;
    for (const auto* list : {&scaled_, &unscaled_, &fixed_})
        count += std::count_if(list->begin(), list->end(), live);
    return count;
}

void Scheduler::clear() {
    for (auto* list : {&scaled_, &unscaled_, &fixed_}) {
        for (auto& e : *list) e.state->cancelled = true;
        list->clear();
    }
}

}  // namespace engine
