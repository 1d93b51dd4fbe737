#pragma once
// A Socket.IO client over WebSocket with automatic reconnection, as the session server code sees it.
// Every handler runs on the game's main thread. Emits made while not connected are queued and go out
// right after the next connect (before the Connect event is raised).
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/socketio/SocketIoUrl.h"

namespace platform {

enum class SocketIoState { Closed, Connecting, Connected, Reconnecting };

// Built-in events. Reconnect is raised when a reconnection's transport opens, before the namespace
// connect is granted (so before Connect), with the attempt number; Error carries a message text.
enum class SocketIoEvent { Connect, Disconnect, Error, Reconnect, ReconnectAttempt };

class ISocketIoClient {
public:
    using Json = nlohmann::ordered_json;
    // Event arguments as a JSON array (the values after the event name).
    using Handler = std::function<void(const Json& args)>;
    // Disconnect: args = [reason]; Error: [message]; Reconnect / ReconnectAttempt: [attempt]; Connect: [].
    using BuiltInHandler = std::function<void(const Json& args)>;
    using SubscriptionId = std::uint64_t;

    virtual ~ISocketIoClient() = default;

    // The endpoint ("http://127.0.0.1:8888/socket.io/", https/wss for TLS). Takes effect at the next open.
    virtual void setAddress(const std::string& address) = 0;
    // Extra handshake query parameters; the map is read again at every (re)connection attempt.
    virtual void setQueryParameter(const std::string& key, const std::string& value) = 0;
    virtual void removeQueryParameter(const std::string& key) = 0;
    virtual QueryParameters queryParameters() const = 0;

    // open() twice does nothing; close() stops reconnecting and leaves the namespace.
    virtual void open() = 0;
    virtual void close() = 0;
    void connect(const std::string& address, const QueryParameters& query) {
        setAddress(address);
        for (const auto& [k, v] : query) setQueryParameter(k, v);
        open();
    }

    virtual SubscriptionId on(const std::string& event, Handler handler) = 0;
    virtual SubscriptionId on(SocketIoEvent event, BuiltInHandler handler) = 0;
    virtual void off(SubscriptionId id) = 0;
    // Removes every handler of that event name.
    virtual void off(const std::string& event) = 0;

    // args is the argument list (a JSON array; any other value is sent as the only argument).
    // ack, when given, receives the server's acknowledgement arguments.
    virtual void emit(const std::string& event, const Json& args, Handler ack = {}) = 0;

    virtual SocketIoState state() const = 0;
    bool isConnected() const { return state() == SocketIoState::Connected; }
    // The socket id granted by the last namespace connect ("" before the first).
    virtual std::string socketId() const = 0;
};

}  // namespace platform
