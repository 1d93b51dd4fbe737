#pragma once
// The listeners one owner has put on signals, taken off together by clear() (call it when the owner
// goes) or at the latest when the list is destroyed. A signal that belongs to a scene object is
// connected with that object: once it has gone its signals have too, and nothing is taken off them.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"

namespace engine {

class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { clear(); }

    // Listens to a signal that outlives every scene object (an engine module's).
    template <typename... Args, typename Fn>
    void connect(Signal<Args...>& signal, Fn&& fn) {
        const int id = signal.addListener(std::forward<Fn>(fn));
        removals_.push_back([&signal, id] { signal.removeListener(id); });
    }
    // Listens to a signal of a scene object, for as long as both live.
    template <typename... Args, typename Fn>
    void connect(Object& owner, Signal<Args...>& signal, Fn&& fn) {
        const int id = signal.addListener(std::forward<Fn>(fn));
        removals_.push_back([&signal, id, alive = Ref<Object>(&owner)] {
            if (alive) signal.removeListener(id);
        });
    }
    void clear() {
        auto removals = std::move(removals_);
        removals_.clear();
        for (auto& remove : removals) remove();
    }
    bool empty() const { return removals_.empty(); }

private:
    std::vector<std::function<void()>> removals_;
};

}  // namespace engine
