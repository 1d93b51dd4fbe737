/*
 * Turns an object's handler methods into CallbackInfo entries, which the connection takes and
 * subscribes. Each entry wraps its handler in guarded(), so a standard exception from one handler
 * is logged instead of reaching the client.
 */
#include "sdk/server/SocketHandlerTable.h"

#include <exception>

namespace Tamber {

bool SocketHandlerTable::claim(const char* name) {
    // insert() reports false in second when the name is already there, so the first entry wins.
    if (methods_.insert(name).second) return true;
    engine::Log::error("{}: handler method {} listed twice; the second entry is ignored", owner_, name);
    return false;
}

void SocketHandlerTable::guarded(const std::string& owner, const char* name,
                                 const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::error("{}.{}: handler failed ({}); event dropped", owner, name, e.what());
    }
}

void SocketHandlerTable::method(const char* name, EventIO io, std::function<void(const Json& args)> fn) {
    if (!claim(name)) return;
    // Only the pointer to the method name is captured, so its text must outlive the subscription;
    // a string literal does.
    entries_.push_back(
        CallbackInfo::named(io.Name, [owner = owner_, name, fn = std::move(fn)](const Json& args) {
            guarded(owner, name, [&] { fn(args); });
        }));
}

void SocketHandlerTable::connectionMethod(const char* name, std::function<void(ConnectionEvents)> fn) {
    if (!claim(name)) return;
    using platform::SocketIoEvent;
    const std::pair<SocketIoEvent, ConnectionEvents> kinds[] = {
        {SocketIoEvent::Connect, ConnectionEvents::Connected},
        {SocketIoEvent::Disconnect, ConnectionEvents::Disconnected},
        {SocketIoEvent::Error, ConnectionEvents::Error}};
    // One method yields three entries, so fn is copied into each and not moved.
    for (const auto& [type, value] : kinds)
        entries_.push_back(
            CallbackInfo::builtIn(type, [owner = owner_, name, fn, value = value](const Json&) {
                guarded(owner, name, [&] { fn(value); });
            }));
}

}  // namespace Tamber
