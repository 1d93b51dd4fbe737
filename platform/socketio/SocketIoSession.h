#pragma once
// The Engine.IO v4 / Socket.IO v5 client protocol on the I/O thread: handshake with the live query,
// the namespace connect, answering pings, the dead-link watchdog, the emit queue, and reconnection
// with growing randomised delays. It reports to a Sink on the I/O thread; SocketIoClient forwards
// those reports to the main thread. Entry points may be called from any thread.
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>

#include "platform/socketio/EngineIoPacket.h"
#include "platform/socketio/ISocketIoClient.h"
#include "platform/socketio/ReconnectBackoff.h"
#include "platform/socketio/SocketIoPacket.h"
#include "platform/socketio/SocketIoUrl.h"
#include "platform/socketio/WebSocketLink.h"

namespace platform {

class SocketIoSession {
public:
    struct Settings {
        bool reconnection = true;
        ReconnectBackoff::Settings backoff;
        std::chrono::milliseconds openTimeout{20000};
        std::string caFile;
    };
    struct Sink {
        std::function<void(SocketIoEvent, nlohmann::ordered_json args)> onEvent;
        std::function<void(SocketIoState, std::string socketId)> onState;
        std::function<void(SocketIoPacket)> onPacket;  // events and acks of the default namespace
    };

    SocketIoSession(Settings settings, Sink sink, std::function<QueryParameters()> query);
    ~SocketIoSession();

    void open(std::string address);
    void close();
    // A Socket.IO packet text (without the Engine.IO "4"); queued while not connected.
    void emit(std::string packet);

private:
    enum class Phase { Idle, Opening, AwaitingOpenPacket, Joining, Connected, WaitingRetry };

    void startAttempt();
    void onFrame(const std::string& frame);
    void onOpenPacket(const std::string& data);
    void onSocketIo(const std::string& data);
    void onLinkLost(const std::string& reason, const std::string& detail);
    void sendSocketIo(const std::string& packet);
    void armWatchdog();
    void cancelTimers();
    void setPhase(Phase phase);
    void stopForGood(SocketIoState state);

    Settings settings_;
    Sink sink_;
    std::function<QueryParameters()> query_;
    // Everything below is touched on the I/O thread only.
    std::optional<SocketIoUrl> url_;
    Phase phase_ = Phase::Idle;
    bool reconnecting_ = false;
    ReconnectBackoff backoff_;
    std::mt19937_64 random_{std::random_device{}()};
    EngineIoHandshake handshake_;
    std::deque<std::string> outbox_;
    WebSocketLink::TimerId watchdog_ = 0, openTimer_ = 0, retryTimer_ = 0;
    std::unique_ptr<WebSocketLink> link_;  // last: its thread stops before the state above goes
};

}  // namespace platform
