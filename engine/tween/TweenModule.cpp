/*
 * Holds the shared pointers that keep tweens alive and advances them in the AfterScheduler phase.
 * add() fills tweens_, or pending_ while update() runs, so the list being walked does not grow.
 * Killing only marks a body; compact() removes marked entries, and during an update that waits
 * until the walk has ended.
 */
#include "engine/tween/TweenModule.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenBody.h"

namespace engine {

void TweenModule::add(std::shared_ptr<TweenBody> tween) {
    if (!tween) return;
    (updating_ ? pending_ : tweens_).push_back(std::move(tween));
}

void TweenModule::onFrame(FramePhase phase) {
    if (phase != FramePhase::AfterScheduler) return;
    const TimeState& t = Engine::current().time();
    update(t.deltaTime, t.unscaledDeltaTime);
}

void TweenModule::update(float scaledDelta, float unscaledDelta) {
    updating_ = true;
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copy: a callback may kill other tweens or start new ones (which go to pending_).
        std::shared_ptr<TweenBody> tween = tweens_[i];
        if (tween->killed() || tween->nested()) continue;
        // advance() has the same check but returns before it when paused, so a paused tween with a
        // destroyed target is killed here.
        if (tween->targetGone()) {
            tween->kill(false);
            continue;
        }
        tween->advance(tween->unscaledTime ? unscaledDelta : scaledDelta);
    }
    updating_ = false;
    compact();
    for (auto& p : pending_) tweens_.push_back(std::move(p));
    pending_.clear();
}

void TweenModule::compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenBody>& t) {
        // A nested tween dropped here stays alive through the shared pointer in its sequence's
        // item.
        return t->killed() || t->nested() || t->targetGone();
    });
}

int TweenModule::kill(const Object* target, bool complete) {
    if (!target) return 0;
    const auto* go = dynamic_cast<const GameObject*>(target);
    int count = 0;
    auto visit = [&](std::vector<std::shared_ptr<TweenBody>>& list) {
        // The size is read on each turn and the entry is copied, because a handler run by kill()
        // may add tweens to this list.
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::shared_ptr<TweenBody> tween = list[i];
            Object* on = tween->target();
            if (!on || tween->killed() || tween->nested()) continue;
            const auto* c = dynamic_cast<const Component*>(on);
            if (on != target && !(go && c && c->gameObject() == go)) continue;
            tween->kill(complete);
            ++count;
        }
    };
    visit(tweens_);
    visit(pending_);
    if (!updating_) compact();
    return count;
}

void TweenModule::killAll(bool complete) {
    // Works on a copy, so tweens started by the handlers that kill() runs are not in it and
    // survive.
    auto all = tweens_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& t : all)
        if (!t->nested()) t->kill(complete);
    if (!updating_) compact();
}

std::size_t TweenModule::activeCount() const {
    // Dead entries can stay in the lists until the next compact(), so the same three tests are
    // applied when counting.
    auto live = [](const std::shared_ptr<TweenBody>& t) {
        return !t->killed() && !t->nested() && !t->targetGone();
    };
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                                    std::count_if(pending_.begin(), pending_.end(), live));
}

}  // namespace engine
