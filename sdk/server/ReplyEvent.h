#pragma once
// The listeners of one kind of server reply. A lasting listener hears every reply; a one-shot
// listener hears the next reply only, in the order the listeners were added.
#include <functional>
#include <vector>

namespace Tamber {

template <typename T>
class ReplyEvent {
public:
    using Listener = std::function<void(const T&)>;

    void AddListener(Listener listener) { lasting_.push_back(std::move(listener)); }
    void AddOnce(Listener listener) { once_.push_back(std::move(listener)); }
    void RemoveAllListeners() { lasting_.clear(), once_.clear(); }
    std::size_t listenerCount() const { return lasting_.size() + once_.size(); }

    // Listeners added while it runs wait for the next reply.
    void Invoke(const T& record) {
        auto lasting = lasting_;
        std::vector<Listener> once;
        if (!once_.empty()) {
            once.push_back(std::move(once_.front()));
            once_.erase(once_.begin());
        }
        for (auto& l : lasting) l(record);
        for (auto& l : once) l(record);
    }

private:
    std::vector<Listener> lasting_;
    std::vector<Listener> once_;
};

}  // namespace Tamber
