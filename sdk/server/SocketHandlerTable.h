#pragma once
// The explicit registration table an object gives SocketConnection::Register: one entry per
// handler method. A method taking one record names its event through the record's EventIO; a reply
// that does not read as the record, or a handler that throws, is logged and the event dropped.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "framework/TypeName.h"
#include "sdk/server/CallbackInfo.h"
#include "sdk/server/ConnectionEvents.h"
#include "sdk/server/EventIO.h"
#include "sdk/server/RecordJson.h"

namespace Tamber {

class SocketHandlerTable {
public:
    using Json = com::tamber::sdk::message::Json;

    explicit SocketHandlerTable(std::string owner) : owner_(std::move(owner)) {}

    // void method(const R&) where R carries EventIO.
    template <typename R>
    requires HasEventIO<R> && com::tamber::sdk::message::Record<R>
    void method(const char* name, std::function<void(const R&)> fn);
    // A method carrying EventIO itself: it receives the argument list as it came.
    void method(const char* name, EventIO io, std::function<void(const Json& args)> fn);
    // void method(ConnectionEvents): called on connect, disconnect and error.
    void connectionMethod(const char* name, std::function<void(ConnectionEvents)> fn);

    std::vector<CallbackInfo> take() { return std::move(entries_); }

private:
    bool claim(const char* name);
    // The table is gone when the handlers run, so they carry the owner's name themselves.
    static void guarded(const std::string& owner, const char* name, const std::function<void()>& call);

    std::string owner_;
    std::set<std::string> methods_;
    std::vector<CallbackInfo> entries_;
};

// An object whose handler methods SocketConnection can register.
class ISocketHandlers {
public:
    virtual ~ISocketHandlers() = default;
    virtual void socketHandlers(SocketHandlerTable& table) = 0;
};

template <typename R>
requires HasEventIO<R> && com::tamber::sdk::message::Record<R>
void SocketHandlerTable::method(const char* name, std::function<void(const R&)> fn) {
    if (!claim(name)) return;
    const std::string event = R::eventIO.Name;
    entries_.push_back(
        CallbackInfo::named(event, [owner = owner_, name, event, fn = std::move(fn)](const Json& args) {
            if (!args.is_array() || args.empty()) {
                engine::Log::error("{}.{}: \"{}\" came without its record; dropped", owner, name, event);
                return;
            }
            std::string why;
            auto record = com::tamber::sdk::message::fromJson<R>(args[0], &why);
            if (!record) {
                engine::Log::error("{}.{}: \"{}\" does not read as {} ({}); dropped", owner, name, event,
                                   TamberCommon::fullTypeName<R>(), why);
                return;
            }
            guarded(owner, name, [&] { fn(*record); });
        }));
}

}  // namespace Tamber
