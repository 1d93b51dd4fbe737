#pragma once
// A scriptable ISocketIoClient for tests: it records what the game emits and lets the test play the
// server (grant the connection, push events, answer acks, drop the link, reconnect). Everything runs
// synchronously on the calling (main) thread; emits while not connected are queued as the real
// client queues them.
#include <string>
#include <variant>
#include <vector>

#include "platform/socketio/ISocketIoClient.h"

namespace platform {

class FakeSocketIoClient : public ISocketIoClient {
public:
    struct Emitted {
        std::string event;
        Json args;
        std::optional<std::int64_t> ackId;
    };
    // Query snapshots taken at each handshake (open and every reconnection).
    std::vector<QueryParameters> handshakes;
    std::vector<Emitted> emitted;  // what reached the "server", in order
    std::string address;
    int openCalls = 0, closeCalls = 0;

    void setAddress(const std::string& a) override { address = a; }
    void setQueryParameter(const std::string& key, const std::string& value) override;
    void removeQueryParameter(const std::string& key) override;
    QueryParameters queryParameters() const override { return query_; }
    void open() override;
    void close() override;
    SubscriptionId on(const std::string& event, Handler handler) override;
    SubscriptionId on(SocketIoEvent event, BuiltInHandler handler) override;
    void off(SubscriptionId id) override;
    void off(const std::string& event) override;
    void emit(const std::string& event, const Json& args, Handler ack = {}) override;
    SocketIoState state() const override { return state_; }
    std::string socketId() const override { return socketId_; }

    // Script: the server side.
    void serverAcceptsConnection(const std::string& socketId);  // handshake + namespace connect
    void serverEmits(const std::string& event, const Json& args);
    void serverAcks(std::int64_t ackId, const Json& args);
    void dropLink(const std::string& reason = "transport close");  // raises Disconnect, then Reconnecting
    void serverDisconnects();                                      // "io server disconnect": no retry
    void reconnect(const std::string& socketId);                   // attempt, Reconnect, then Connect
    void failAttempt(const std::string& message);                  // Error while not connected
    std::size_t handlerCount() const { return subscriptions_.size(); }

private:
    void raise(SocketIoEvent event, const Json& args);
    void deliver(const std::string& event, const Json& args);
    void grant(const std::string& socketId);

    struct Subscription {
        SubscriptionId id;
        std::variant<std::string, SocketIoEvent> event;
        Handler handler;
    };
    std::vector<Subscription> subscriptions_;
    std::vector<std::pair<std::int64_t, Handler>> acks_;
    std::vector<Emitted> outbox_;
    QueryParameters query_;
    SocketIoState state_ = SocketIoState::Closed;
    std::string socketId_;
    SubscriptionId nextId_ = 1;
    std::int64_t nextAck_ = 0;
    int attempts_ = 0;
};

}  // namespace platform
