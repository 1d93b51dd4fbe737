/*
 * Delivers messages by name to subscribers, synchronously inside the push call. Class declarations
 * give an event object its name at construction, so a class must be declared before its objects
 * are made. Init() turns the same declarations into the name map, while delivery reads only the
 * subscription table.
 */
#include "framework/EventManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Object.h"

namespace TamberCommon {
namespace {
// A function-local static is built on first use, so registrations running during static
// initialization find a constructed map whatever the file order.
std::map<std::type_index, std::vector<EventAttribute>>& declared() {
    static std::map<std::type_index, std::vector<EventAttribute>> classes;
    return classes;
}
std::map<std::string, std::type_index>& eventMapStorage() {
    static std::map<std::string, std::type_index> map;
    return map;
}
}  // namespace

BaseEvent::BaseEvent(std::type_index ownClass) {
    // Only the first declared attribute names the object; Init() maps the names of all of them.
    if (const auto* attrs = EventManager::attributesOf(ownClass); attrs && !attrs->empty()) {
        messageName = attrs->front().messageName;
        log = attrs->front().log;
    }
}

void EventManager::declareEventClass(std::type_index type, EventAttribute attribute) {
    declared()[type].push_back(std::move(attribute));
}

const std::vector<EventAttribute>* EventManager::attributesOf(std::type_index type) {
    auto it = declared().find(type);
    return it == declared().end() ? nullptr : &it->second;
}

void EventManager::Init() {
    auto& map = eventMapStorage();
    for (const auto& [type, attrs] : declared())
        for (const auto& a : attrs) {
            // The same class may repeat a name; only a different class under that name throws.
            if (!map.emplace(a.messageName, type).second && map.at(a.messageName) != type)
                throw std::logic_error("An item with the same key has already been added. Key: " +
                                       a.messageName);
        }
}

const std::map<std::string, std::type_index>& EventManager::eventMap() {
    return eventMapStorage();
}

std::map<std::string, std::vector<EventManager::Subscription>>& EventManager::allEventDic() {
    static std::map<std::string, std::vector<Subscription>> dic;
    return dic;
}

void EventManager::AddEvent(const std::string& eventName, engine::Object* parent, EventHandler method) {
    auto& subs = allEventDic()[eventName];
    for (const auto& s : subs)
        if (s.subscriberId == parent->instanceId())
            throw std::logic_error("subscriber already has a handler for " + eventName);
    subs.push_back({parent->instanceId(), engine::Ref<engine::Object>(parent), std::move(method)});
}

void EventManager::RemoveEvent(const std::string& eventName, const engine::Object* parent) {
    auto it = allEventDic().find(eventName);
    if (it == allEventDic().end() || !parent) return;
    std::erase_if(it->second, [&](const Subscription& s) { return s.subscriberId == parent->instanceId(); });
    // Dropping the emptied list invalidates references to it, one more reason PushEvent iterates
    // over a copy.
    if (it->second.empty()) allEventDic().erase(it);
}

void EventManager::PushEvent(BaseEvent& baseEvent) {
    if (!baseEvent.messageName) throw std::invalid_argument("event object has no message name");
    // The any holds a BaseEvent*, the exact type EventTable casts from before its dynamic_cast to
    // the handler's class.
    PushEvent(*baseEvent.messageName, EventArgs{&baseEvent});
}

void EventManager::PushEvent(const std::string& eventName, const EventArgs& datas) {
    auto it = allEventDic().find(eventName);
    if (it == allEventDic().end()) return;
    // Handlers may subscribe or unsubscribe during delivery. One added now waits for the next
    // push; one removed now is still called this time if its object is alive.
    const std::vector<Subscription> copy = it->second;
    for (const auto& s : copy)
        if (s.alive) s.method(datas);  // a subscriber freed meanwhile cannot be called
}

std::size_t EventManager::subscriberCount(const std::string& eventName) {
    auto it = allEventDic().find(eventName);
    return it == allEventDic().end() ? 0 : it->second.size();
}

void EventManager::clearForTests() {
    // Class declarations stay, so Init() can rebuild the name map.
    allEventDic().clear();
    eventMapStorage().clear();
}

}  // namespace TamberCommon
