#pragma once
// A component whose handlers join the event bus when it is created and leave when it is destroyed.
// A class lists its handlers in declareEvents(); each is a member function taking the message's
// arguments, or one event object.
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/EventManager.h"

namespace TamberCommon {

class EventTable {
public:
    template <typename Self, typename... Args>
    void on(const std::string& name, Self* self, void (Self::*method)(Args...)) {
        entries.emplace_back(name, [self, method](const EventArgs& datas) {
            if (datas.size() != sizeof...(Args)) throw std::invalid_argument("parameter count mismatch");
            call(self, method, datas, std::index_sequence_for<Args...>{});
        });
    }
    std::vector<std::pair<std::string, EventHandler>> entries;

private:
    template <typename A>
    static decltype(auto) arg(const std::any& value) {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<BaseEvent, D>) {
            auto* e = std::any_cast<BaseEvent*>(&value);
            D* typed = e ? dynamic_cast<D*>(*e) : nullptr;
            if (!typed) throw std::invalid_argument("event object of another class");
            return static_cast<A>(*typed);
        } else {
            const D* v = std::any_cast<D>(&value);
            if (!v) throw std::invalid_argument("argument of another type");
            return static_cast<const D&>(*v);
        }
    }
    template <typename Self, typename... Args, std::size_t... I>
    static void call(Self* self, void (Self::*method)(Args...), const EventArgs& datas,
                     std::index_sequence<I...>) {
        (self->*method)(arg<Args>(datas[I])...);
    }
};

class EventComponent : public engine::Behaviour {
public:
    std::map<std::string, EventHandler> eventDicInThis;

    void LoadEvents();
    void ClearEvents();
    static void PushEvent(BaseEvent& baseEvent) { EventManager::PushEvent(baseEvent); }

protected:
    virtual void declareEvents(EventTable& /*table*/) {}
    void awake() override { LoadEvents(); }
    void onDestroy() override { ClearEvents(); }
};

}  // namespace TamberCommon
