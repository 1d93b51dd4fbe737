#pragma once
// A list of listeners that widgets call (a button's onClick, a slider's onValueChanged). Keeps the
// iteration contract: a listener added while the signal runs hears the next call; one removed while
// it runs is skipped from then on. A listener that throws is logged and the others still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace engine {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    int addListener(Listener fn) {
        int id = nextId_++;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    void removeListener(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
        compactLater();
    }
    void removeAllListeners() {
        for (auto& e : entries_) e.fn = nullptr;
        compactLater();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    void invoke(Args... args) {
        struct Depth {
            Signal& s;
            explicit Depth(Signal& sig) : s(sig) { ++s.depth_; }
            ~Depth() {
                if (--s.depth_ == 0) s.compactLater();
            }
        } depth(*this);
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Copy: the listener may remove itself (or everything) while it runs.
            Listener fn = entries_[i].fn;
            if (!fn) continue;
            try {
                fn(args...);
            } catch (const std::exception& ex) {
                Log::error("a listener threw: {}", ex.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    void compactLater() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
