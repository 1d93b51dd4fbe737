/*
 * Puts the handlers from declareEvents on the bus and remembers their names, so ClearEvents can
 * remove them for this component.
 */
#include "framework/EventComponent.h"

namespace TamberCommon {

void EventComponent::LoadEvents() {
    EventTable table;
    declareEvents(table);
    for (auto& [name, handler] : table.entries) {
        EventManager::AddEvent(name, this, handler);
        eventDicInThis[name] = handler;
    }
}

void EventComponent::ClearEvents() {
    for (const auto& [name, handler] : eventDicInThis) EventManager::RemoveEvent(name, this);
}

}  // namespace TamberCommon
