/*
 * Lays out tweens and callbacks by start time, then plays them by moving one play head. Each
 * addition updates the length and the sorted item list until the sequence starts. From then on the
 * base class calls apply(), which turns progress into a head position, and moveTo() passes it to
 * step() for each item. Nested tweens are moved only through goTo(), never by their own clock.
 */
#include "engine/tween/SequenceBody.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

bool SequenceBody::accepts(const std::shared_ptr<TweenBody>& tween) {
    if (!tween || tween->killed() || tween.get() == this) return false;
    if (started()) {
        Log::warning("a sequence cannot take new tweens once it has started");
        return false;
    }
    if (tween->nested()) {
        Log::warning("a tween can be nested in one sequence only");
        return false;
    }
    if (tween->loops < 0) {
        Log::warning("an endlessly looping tween plays once inside a sequence");
        // Must precede any use of fullDuration(), which is infinite for endless loops and would
        // make the sequence's length infinite too.
        tween->loops = 1;
    }
    tween->refreshDuration();
    tween->markNested();
    return true;
}

void SequenceBody::add(Item item) {
    // upper_bound places an item after those with an equal start, so items starting together run
    // in the order they were added.
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
    refreshDuration();
}

void SequenceBody::append(std::shared_ptr<TweenBody> tween) {
    if (!accepts(tween)) return;
    lastStart_ = length_;
    // Appending 2 s and then joining 3 s gives a length of 3, so the next append starts at 3, not
    // 2.
    length_ += tween->fullDuration();
    add({std::move(tween), {}, lastStart_});
}

void SequenceBody::join(std::shared_ptr<TweenBody> tween) {
    if (!accepts(tween)) return;
    length_ = std::max(length_, lastStart_ + tween->fullDuration());
    add({std::move(tween), {}, lastStart_});
}

void SequenceBody::insert(float at, std::shared_ptr<TweenBody> tween) {
    if (!accepts(tween)) return;
    at = std::max(0.f, at);
    lastStart_ = at;
    length_ = std::max(length_, at + tween->fullDuration());
    add({std::move(tween), {}, at});
}

void SequenceBody::appendInterval(float seconds) {
    if (started()) return;
    length_ += std::max(0.f, seconds);
    refreshDuration();
}

void SequenceBody::prependInterval(float seconds) {
    if (started()) return;
    seconds = std::max(0.f, seconds);
    for (auto& i : items_) i.start += seconds;
    length_ += seconds;
    // Moves along with the items, so a later join() still lines up with the tween added last.
    lastStart_ += seconds;
    refreshDuration();
}

void SequenceBody::appendCallback(std::function<void()> fn) {
    insertCallback(length_, std::move(fn));
}

void SequenceBody::insertCallback(float at, std::function<void()> fn) {
    if (started() || !fn) return;
    at = std::max(0.f, at);
    length_ = std::max(length_, at);
    add({nullptr, std::move(fn), at});
}

void SequenceBody::step(Item& item, float to, bool forward) {
    if (!item.tween) {
        // Callbacks fire when the play head passes them going forward.
        if (forward && position_ < item.start && item.start <= to) call(item.callback);
        return;
    }
    float local = to - item.start;
    if (local < 0 && item.applied < 0) return;  // not reached yet
    // With start 1 and duration 2, a head at 2.5 gives 1.5. Moving back to 0.5 gives -0.5, clamped
    // to 0, which restores the start value.
    float clamped = std::clamp(local, 0.f, item.tween->fullDuration());
    if (clamped == item.applied) return;
    item.tween->goTo(clamped, true);
    item.applied = clamped;
}

void SequenceBody::moveTo(float to) {
    const bool forward = to >= position_;
    const std::size_t n = items_.size();
    if (forward)
        for (std::size_t i = 0; i < n && i < items_.size(); ++i) step(items_[i], to, true);
    else
        for (std::size_t i = n; i-- > 0;)
            if (i < items_.size()) step(items_[i], to, false);
    // Updated last because step() compares callbacks with the old head.
    position_ = to;
}

void SequenceBody::apply(float eased, float /*raw*/, int loop) {
    float to = eased * duration;
    if (loop != loopSeen_ && loopType == LoopType::Restart) {
        // A new loop: finish the old pass, go back to the start, then play forward again.
        moveTo(duration);
        resetToStart();
    }
    // Assigned after the reset, which clears it to 0.
    loopSeen_ = loop;
    moveTo(to);
}

void SequenceBody::resetToStart() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (item.tween && item.applied > 0) item.tween->goTo(0, false);
        // Marks the item as not reached, so the next pass applies it again even at local position
        // 0.
        item.applied = -1;
    }
    position_ = -1;
    loopSeen_ = 0;
}

}  // namespace engine
