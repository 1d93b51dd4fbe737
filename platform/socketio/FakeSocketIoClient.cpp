/*
 * Simulates a Socket.IO connection in memory, with the test calling the server's side. Emits land
 * in emitted when connected and in outbox_ otherwise; granting a connection moves the queue across
 * before Connect is raised. Handlers run inside the call that triggers them, after the state has
 * changed, so they see the new state and may call back into the client.
 */
#include "platform/socketio/FakeSocketIoClient.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "platform/socketio/SocketIoPacket.h"

namespace platform {

void FakeSocketIoClient::setQueryParameter(const std::string& key, const std::string& value) {
    const auto it =
        std::find_if(query_.begin(), query_.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != query_.end())
        it->second = value;
    else
        query_.emplace_back(key, value);
}

void FakeSocketIoClient::removeQueryParameter(const std::string& key) {
    std::erase_if(query_, [&](const auto& kv) { return kv.first == key; });
}

void FakeSocketIoClient::open() {
    ++openCalls;
    // The call is counted even when it changes nothing, as it does in any state but Closed.
    if (state_ != SocketIoState::Closed) return;
    state_ = SocketIoState::Connecting;
}

void FakeSocketIoClient::close() {
    ++closeCalls;
    // Remembered before the state is overwritten, because Disconnect is raised only if a
    // connection was up. Emits still in outbox_ survive the close and go out at the next grant.
    const bool wasConnected = state_ == SocketIoState::Connected;
    state_ = SocketIoState::Closed;
    if (wasConnected) raise(SocketIoEvent::Disconnect, Json::array({"io client disconnect"}));
}

ISocketIoClient::SubscriptionId FakeSocketIoClient::on(const std::string& event, Handler handler) {
    subscriptions_.push_back({nextId_, event, std::move(handler)});
    return nextId_++;
}

ISocketIoClient::SubscriptionId FakeSocketIoClient::on(SocketIoEvent event, BuiltInHandler handler) {
    subscriptions_.push_back({nextId_, event, std::move(handler)});
    return nextId_++;
}

void FakeSocketIoClient::off(SubscriptionId id) {
    std::erase_if(subscriptions_, [&](const auto& s) { return s.id == id; });
}

void FakeSocketIoClient::off(const std::string& event) {
    std::erase_if(subscriptions_, [&](const auto& s) {
        // Built-in subscriptions hold the other variant alternative, so get_if yields null and
        // they stay.
        const auto* name = std::get_if<std::string>(&s.event);
        return name && *name == event;
    });
}

void FakeSocketIoClient::emit(const std::string& event, const Json& args, Handler ack) {
    if (event.empty() || isReservedSocketIoEvent(event)) {
        engine::Log::error("socket.io: \"{}\" is a reserved event name; not sent", event);
        return;
    }
    // Same argument-list rule as the real client's encoder.
    const Json list = SocketIoPacket::event(event, args).arguments();
    std::optional<std::int64_t> ackId;
    if (ack) {
        // Ids count up from 0 and are taken at emit time, so a queued emit already has the id that
        // serverAcks needs.
        ackId = nextAck_++;
        acks_.emplace_back(*ackId, std::move(ack));
    }
    Emitted e{event, list, ackId};
    if (state_ == SocketIoState::Connected)
        emitted.push_back(std::move(e));
    else
        outbox_.push_back(std::move(e));
}

void FakeSocketIoClient::serverAcceptsConnection(const std::string& socketId) {
    // The snapshot comes before the grant, so query changes made by a Connect handler show up only
    // in the next handshake.
    handshakes.push_back(query_);
    grant(socketId);
}

void FakeSocketIoClient::grant(const std::string& socketId) {
    state_ = SocketIoState::Connected;
    socketId_ = socketId;
    // Queued emits go out first; one made inside a Connect handler therefore follows them in
    // emitted.
    for (auto& e : outbox_) emitted.push_back(std::move(e));
    outbox_.clear();
    raise(SocketIoEvent::Connect, Json::array());
}

void FakeSocketIoClient::serverEmits(const std::string& event, const Json& args) {
    if (state_ == SocketIoState::Connected) deliver(event, args);
}

void FakeSocketIoClient::serverAcks(std::int64_t ackId, const Json& args) {
    const auto it = std::find_if(acks_.begin(), acks_.end(), [&](const auto& a) { return a.first == ackId; });
    if (it == acks_.end()) return;
    // Moved out and erased before the call: the handler may emit with a new ack, which changes
    // acks_, and a second acknowledgement of the same id finds nothing.
    Handler h = std::move(it->second);
    acks_.erase(it);
    h(args);
}

void FakeSocketIoClient::dropLink(const std::string& reason) {
    if (state_ != SocketIoState::Connected) return;
    // Set before raising, so an emit from a Disconnect handler is queued for the reconnection.
    state_ = SocketIoState::Reconnecting;
    raise(SocketIoEvent::Disconnect, Json::array({reason}));
}

void FakeSocketIoClient::serverDisconnects() {
    if (state_ != SocketIoState::Connected) return;
    state_ = SocketIoState::Closed;
    raise(SocketIoEvent::Disconnect, Json::array({"io server disconnect"}));
}

void FakeSocketIoClient::reconnect(const std::string& socketId) {
    ++attempts_;
    raise(SocketIoEvent::ReconnectAttempt, Json::array({attempts_}));
    // Taken after ReconnectAttempt is raised, so a handler of that event can still refresh a query
    // parameter for this handshake.
    handshakes.push_back(query_);
    raise(SocketIoEvent::Reconnect, Json::array({attempts_}));
    attempts_ = 0;
    grant(socketId);
}

void FakeSocketIoClient::failAttempt(const std::string& message) {
    if (state_ == SocketIoState::Connected) return;
    raise(SocketIoEvent::Error, Json::array({message}));
}

void FakeSocketIoClient::raise(SocketIoEvent event, const Json& args) {
    // Handlers are copied first, since one that calls on or off would otherwise invalidate the
    // loop over subscriptions_. A handler removed during the round still gets this event.
    std::vector<Handler> matching;
    for (const auto& s : subscriptions_)
        if (const auto* e = std::get_if<SocketIoEvent>(&s.event); e && *e == event)
            matching.push_back(s.handler);
    for (auto& h : matching) h(args);
}

void FakeSocketIoClient::deliver(const std::string& event, const Json& args) {
    std::vector<Handler> matching;
    for (const auto& s : subscriptions_)
        if (const auto* e = std::get_if<std::string>(&s.event); e && *e == event)
            matching.push_back(s.handler);
    for (auto& h : matching) h(args);
}

}  // namespace platform
