#pragma once
// The process-wide publish/subscribe bus keyed by message name. Main thread only.
// Event classes are registered by the program (TAMBER_EVENT); Init() builds the name → class map.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/BaseEvent.h"
#include "framework/EventAttribute.h"

namespace engine {
class Object;
}

namespace TamberCommon {

using EventArgs = std::vector<std::any>;
using EventHandler = std::function<void(const EventArgs&)>;

class EventManager {
public:
    static inline const std::string TAG = "EventManager";

    // Every event class the program declares, with the attributes declared on it (in order).
    static void declareEventClass(std::type_index type, EventAttribute attribute);
    static const std::vector<EventAttribute>* attributesOf(std::type_index type);
    // Fills eventMap; a message name used by two classes throws std::logic_error.
    static void Init();
    static const std::map<std::string, std::type_index>& eventMap();

    // One handler per subscriber and name: a second registration throws std::logic_error.
    static void AddEvent(const std::string& eventName, engine::Object* parent, EventHandler method);
    static void RemoveEvent(const std::string& eventName, const engine::Object* parent);
    // Throws std::invalid_argument for an event without a message name.
    static void PushEvent(BaseEvent& baseEvent);
    // Calls every handler of the name in registration order on a copy of the table; a handler's
    // exception ends the delivery and reaches the caller.
    static void PushEvent(const std::string& eventName, const EventArgs& datas);
    static std::size_t subscriberCount(const std::string& eventName);
    static void clearForTests();

private:
    struct Subscription {
        std::uint64_t subscriberId;
        engine::Ref<engine::Object> alive;
        EventHandler method;
    };
    static std::map<std::string, std::vector<Subscription>>& allEventDic();
};

namespace detail {
struct EventClassRegistration {
    EventClassRegistration(std::type_index type, EventAttribute attribute) {
        EventManager::declareEventClass(type, std::move(attribute));
    }
};
}  // namespace detail

}  // namespace TamberCommon

// Declares an event class and its message name, at namespace scope in the class's .cpp file.
#define TAMBER_EVENT(Class, name, log)                                                            \
    static const ::TamberCommon::detail::EventClassRegistration tamberEventRegistration_##Class { \
        typeid(Class), ::TamberCommon::EventAttribute {                                           \
            name, log                                                                             \
        }                                                                                         \
    }
