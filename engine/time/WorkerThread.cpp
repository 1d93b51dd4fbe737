/*
 * Feeds a locked queue to a single thread: post() appends a task and signals, while run() sleeps
 * until there is work or a stop request.
 */
#include "engine/time/WorkerThread.h"

#include <exception>

#include "engine/log/Log.h"

namespace engine {

bool WorkerThread::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    if (stopping_) return false;
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
    return true;
}

void WorkerThread::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
        wake_.notify_one();
    }
    if (thread_.joinable() && !onWorker())
        thread_.join();
    else if (thread_.joinable())
        thread_.detach();  // stop() from a task: the loop ends after it
}

void WorkerThread::run() {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
            // Tested before the queue is read, so a stop wins over tasks still waiting.
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        try {
            // Runs with the mutex released, so the task can itself call post() or stopping()
            // without deadlocking.
            task();
        } catch (const std::exception& e) {
            Log::error("worker task failed: {}", e.what());
        }
    }
}

}  // namespace engine
