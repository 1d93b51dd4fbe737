/*
 * Collects tasks under a lock and runs them in the order posted on whichever thread calls drain().
 */
#include "engine/time/MainThreadQueue.h"

#include "engine/log/Log.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the batch out lets tasks run unlocked, so one may call post() without deadlock;
        // what it adds waits for the next drain().
        batch.swap(pending_);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error("main-thread task threw: {}", e.what());
        }
    }
}

std::size_t MainThreadQueue::size() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace engine
