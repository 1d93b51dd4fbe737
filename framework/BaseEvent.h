#pragma once
// An event object. Its message name comes from the EventAttribute registered for its own class
// (not a base class); derive through Event<Self> so the class is known at construction.
#include <optional>
#include <string>
#include <typeindex>

namespace TamberCommon {

class BaseEvent {
public:
    virtual ~BaseEvent() = default;
    std::optional<std::string> messageName;
    bool log = false;

protected:
    explicit BaseEvent(std::type_index ownClass);
};

template <typename Self>
class Event : public BaseEvent {
protected:
    Event() : BaseEvent(typeid(Self)) {}
};

}  // namespace TamberCommon
