#pragma once
// The one door through which worker threads hand work to the main thread: posted calls run
// at the start of the next frame, in posting order.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // Thread-safe; may be called from any thread.
    void post(std::function<void()> fn);
    // Main thread only: runs everything posted before this call; work posted meanwhile waits.
    void drain();
    bool empty() const;
    std::size_t size() const;  // calls waiting for the next drain

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
