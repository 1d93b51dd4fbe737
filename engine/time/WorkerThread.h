#pragma once
// One background thread running posted tasks in order: work kept off the frame (service stand-ins,
// decoding, encoding). stop() drops what has not started, waits for the running task and joins.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // False once stopped (the task is dropped). The thread starts with the first task.
    bool post(std::function<void()> task);
    void stop();
    // True once stop() was called: a long task asks it to end early.
    bool stopping() const {
        std::lock_guard lock(mutex_);
        return stopping_;
    }
    bool onWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
