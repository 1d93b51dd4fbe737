#pragma once
// One handler a registered object subscribed: to a named event, or to a built-in connection event.
#include <optional>
#include <string>

#include "platform/socketio/ISocketIoClient.h"

namespace Tamber {

struct CallbackInfo {
    using Handler = platform::ISocketIoClient::Handler;

    std::optional<std::string> Event;  // absent for a built-in event
    platform::SocketIoEvent EventType = platform::SocketIoEvent::Connect;
    Handler Callback;
    platform::ISocketIoClient::SubscriptionId subscription = 0;  // set once subscribed

    static CallbackInfo named(std::string event, Handler callback) {
        return {std::move(event), platform::SocketIoEvent::Connect, std::move(callback), 0};
    }
    static CallbackInfo builtIn(platform::SocketIoEvent type, Handler callback) {
        return {std::nullopt, type, std::move(callback), 0};
    }
};

}  // namespace Tamber
