#pragma once
// The real Socket.IO client: WebSocket only (ws:// and wss:// with verified certificates), its I/O
// on its own thread. Every handler runs on the main thread: reports are posted to the engine's
// MainThreadQueue, which the engine drains at the start of each frame. The queue must outlive the
// client; a report still queued when the client is destroyed is dropped. At most kMaxPendingPackets of
// the server's events and acknowledgements wait there at once: a flood past it is dropped (logged once
// a second). Call it from the main thread only.
#include <atomic>
#include <memory>
#include <mutex>

#include "engine/time/MainThreadQueue.h"
#include "platform/socketio/ISocketIoClient.h"
#include "platform/socketio/SocketIoSession.h"

namespace platform {

class SocketIoClient : public ISocketIoClient {
public:
    using Settings = SocketIoSession::Settings;
    static constexpr int kMaxPendingPackets = 1024;

    explicit SocketIoClient(engine::MainThreadQueue& mainThread, Settings settings = {});
    // Reports go to the current engine's main-thread queue.
    explicit SocketIoClient(Settings settings = {});
    ~SocketIoClient() override;

    void setAddress(const std::string& address) override;
    void setQueryParameter(const std::string& key, const std::string& value) override;
    void removeQueryParameter(const std::string& key) override;
    QueryParameters queryParameters() const override;

    void open() override;
    void close() override;

    SubscriptionId on(const std::string& event, Handler handler) override;
    SubscriptionId on(SocketIoEvent event, BuiltInHandler handler) override;
    void off(SubscriptionId id) override;
    void off(const std::string& event) override;

    void emit(const std::string& event, const Json& args, Handler ack = {}) override;

    SocketIoState state() const override;
    std::string socketId() const override;

private:
    struct MainSide;  // handlers, acks and the state as the main thread sees it
    struct Backlog;   // how many of the server's packets wait for the main thread

    engine::MainThreadQueue& mainThread_;
    std::shared_ptr<MainSide> main_;
    std::shared_ptr<Backlog> backlog_;
    mutable std::mutex queryMutex_;  // the query map is read on the I/O thread at every attempt
    QueryParameters query_;
    std::string address_;
    std::unique_ptr<SocketIoSession> session_;  // last: its thread stops first
};

}  // namespace platform
