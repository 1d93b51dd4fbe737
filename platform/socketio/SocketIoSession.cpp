#include "platform/socketio/SocketIoSession.h"

#include "engine/log/Log.h"

namespace platform {

using Json = nlohmann::ordered_json;

namespace {
constexpr std::size_t kMaxReasonBytes =
    200;  // a refusal's reason is logged and passed on, never a whole payload
}  // namespace

SocketIoSession::SocketIoSession(Settings settings, Sink sink, std::function<QueryParameters()> query)
    : settings_(std::move(settings)),
      sink_(std::move(sink)),
      query_(std::move(query)),
      backoff_(settings_.backoff),
      link_(
          std::make_unique<WebSocketLink>(WebSocketLink::Settings{settings_.openTimeout, settings_.caFile})) {
}

// link_ is the last member, so its I/O thread stops before any other member goes (reset() would null
// the pointer while that thread may still be reading it).
SocketIoSession::~SocketIoSession() = default;

void SocketIoSession::open(std::string address) {
    link_->post([this, address = std::move(address)] {
        if (phase_ != Phase::Idle) return;  // already open or opening
        std::string why;
        // A bad address leaves the phase at Idle, so a later open() with another one is still
        // accepted.
        url_ = SocketIoUrl::parse(address, &why);
        if (!url_) {
            engine::Log::error("socket.io: bad server address: {}", why);  // it may hold secrets: not logged
            sink_.onEvent(SocketIoEvent::Error, Json::array({"bad server address: " + why}));
            return;
        }
        reconnecting_ = false;
        backoff_.reset();
        startAttempt();
    });
}

void SocketIoSession::close() {
    link_->post([this] {
        // The "1" is the namespace disconnect packet and has to go out before the link closes.
        // Closed is reported ahead of the Disconnect event, so handlers already see the final
        // state.
        if (phase_ == Phase::Connected) {
            sendSocketIo("1");
            link_->close();
            stopForGood(SocketIoState::Closed);
            sink_.onEvent(SocketIoEvent::Disconnect, Json::array({"io client disconnect"}));
        } else {
            // Covers an attempt under way and the wait between retries. No Disconnect is raised
            // here: either no connection was granted yet or its loss has been reported already.
            link_->abort();
            stopForGood(SocketIoState::Closed);
        }
    });
}

void SocketIoSession::emit(std::string packet) {
    link_->post([this, packet = std::move(packet)]() mutable {
        if (phase_ == Phase::Connected)
            sendSocketIo(packet);
        else
            outbox_.push_back(std::move(packet));
    });
}

void SocketIoSession::startAttempt() {
    if (reconnecting_) sink_.onEvent(SocketIoEvent::ReconnectAttempt, Json::array({backoff_.attempts()}));
    const std::string target = url_->handshakeTarget(query_());
    // Query values stay out of the log: they may identify the player.
    engine::Log::debug("socket.io: connecting to {}{}", url_->hostHeader(), url_->path);
    setPhase(Phase::Opening);
    link_->setMaxMessageSize(EngineIoHandshake::kMaxPayloadCap);  // until the server announces its own limit
    WebSocketLink::Listener listener;
    listener.onOpen = [this] { phase_ = Phase::AwaitingOpenPacket; };
    listener.onText = [this](std::string frame) { onFrame(frame); };
    listener.onTooBig = [this](std::size_t bytes) {
        engine::Log::warning("socket.io: {}-byte message over the server's maxPayload {} dropped", bytes,
                             handshake_.maxPayload);
    };
    listener.onClosed = [this](const std::string& reason, const std::string& detail) {
        onLinkLost(reason, detail);
    };
    link_->open({url_->secure, url_->host, url_->port, url_->hostHeader(), target}, std::move(listener));
    openTimer_ = link_->schedule(settings_.openTimeout, [this] {
        openTimer_ = 0;
        link_->abort();
        onLinkLost("transport error", "timed out waiting for the server's open and connect packets");
    });
}

void SocketIoSession::onFrame(const std::string& frame) {
    std::string why;
    const auto packet = EngineIoPacket::parse(frame, &why);
    // An unreadable frame costs only itself; the link stays up.
    if (!packet) {
        engine::Log::warning("socket.io: dropped a {}-byte frame that is not Engine.IO ({}): \"{:.24}\"",
                             frame.size(), why, frame);
        return;
    }
    switch (packet->type) {
        case EngineIoPacket::Type::Open:
            return onOpenPacket(packet->data);
        case EngineIoPacket::Type::Ping:
            link_->send("3" +
                        packet->data);  // answered here so a slow frame loop never causes a ping timeout
            // Only pings push the deadline back after the open packet; other traffic doesn't
            // count.
            return armWatchdog();
        case EngineIoPacket::Type::Pong:
            return;
        case EngineIoPacket::Type::Close:
            link_->abort();
            return onLinkLost("transport close", "server sent an Engine.IO close");
        case EngineIoPacket::Type::Message:
            if (phase_ == Phase::Joining || phase_ == Phase::Connected) return onSocketIo(packet->data);
            engine::Log::warning("socket.io: message before the open packet dropped");
            return;
    }
}

void SocketIoSession::onOpenPacket(const std::string& data) {
    // Accepting a second open packet would join the namespace again in the middle of a connection.
    if (phase_ != Phase::AwaitingOpenPacket) {
        engine::Log::warning("socket.io: unexpected open packet dropped");
        return;
    }
    std::string why;
    const auto handshake = EngineIoHandshake::parse(data, &why);
    if (!handshake) {
        engine::Log::error("socket.io: bad open packet ({}); dropping the connection", why);
        link_->abort();
        return onLinkLost("transport error", "bad open packet");
    }
    // Must be stored before the steps below: armWatchdog takes its intervals from it and
    // sendSocketIo its size limit.
    handshake_ = *handshake;
    link_->setMaxMessageSize(handshake_.maxPayload);
    armWatchdog();
    if (reconnecting_) {
        // As the reference client: "reconnect" fires once the transport is open, before the namespace
        // connect.
        sink_.onEvent(SocketIoEvent::Reconnect, Json::array({backoff_.attempts()}));
        // The event above needs the old count, so the reset comes after it. From here on, a
        // failure while joining starts the delays from the shortest again.
        reconnecting_ = false;
        backoff_.reset();
    }
    phase_ = Phase::Joining;
    // A Connect packet for the default namespace, "40" on the wire. The server's answer is handled
    // in onSocketIo, which accepts it only in the Joining phase.
    sendSocketIo("0");
}

void SocketIoSession::onSocketIo(const std::string& data) {
    std::string why;
    auto packet = SocketIoPacket::parse(data, &why);
    if (!packet) {
        engine::Log::warning("socket.io: dropped a {}-byte packet that is not Socket.IO ({}): \"{:.24}\"",
                             data.size(), why, data);
        return;
    }
    if (packet->nsp != "/") return;  // only the default namespace is joined
    switch (packet->type) {
        case SocketIoPacket::Type::Connect: {
            const bool hasSid =
                packet->data && packet->data->contains("sid") && (*packet->data)["sid"].is_string();
            if (phase_ != Phase::Joining || !hasSid) {
                engine::Log::warning("socket.io: unexpected namespace connect packet dropped");
                return;
            }
            if (openTimer_) link_->cancel(openTimer_), openTimer_ = 0;
            phase_ = Phase::Connected;
            sink_.onState(SocketIoState::Connected, (*packet->data)["sid"].get<std::string>());
            for (auto& queued : outbox_) sendSocketIo(queued);  // queued emits go out before "connect"
            outbox_.clear();
            sink_.onEvent(SocketIoEvent::Connect, Json::array());
            return;
        }
        case SocketIoPacket::Type::ConnectError: {
            const Json& d = *packet->data;
            std::string message = d.is_object() && d.contains("message") && d["message"].is_string()
                                      ? d["message"].get<std::string>()
                                      : d.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (message.size() > kMaxReasonBytes) message.resize(kMaxReasonBytes), message += "...";
            engine::Log::error("socket.io: the server refused the connection: {}", message);
            link_->close();
            sink_.onEvent(SocketIoEvent::Error, Json::array({message}));
            return stopForGood(SocketIoState::Closed);  // as the reference client: no retry after a refusal
        }
        case SocketIoPacket::Type::Disconnect: {
            const bool wasConnected = phase_ == Phase::Connected;
            link_->close();
            stopForGood(SocketIoState::Closed);  // the server asked us to leave: no reconnection
            if (wasConnected) sink_.onEvent(SocketIoEvent::Disconnect, Json::array({"io server disconnect"}));
            return;
        }
        case SocketIoPacket::Type::Event:
        case SocketIoPacket::Type::Ack:
            if (phase_ == Phase::Connected) sink_.onPacket(std::move(*packet));
            return;
    }
}

void SocketIoSession::onLinkLost(const std::string& reason, const std::string& detail) {
    // A loss is handled once: a further report from the link after a stop, or while a retry is
    // already waiting, must not schedule a second one.
    if (phase_ == Phase::Idle || phase_ == Phase::WaitingRetry) return;
    const bool wasConnected = phase_ == Phase::Connected;
    cancelTimers();
    link_->abort();
    // Losing a granted connection raises Disconnect with the short reason; a failed attempt raises
    // Error with the detail text. The phase is still the old one at this point, which is what
    // tells them apart.
    if (wasConnected) {
        sink_.onState(settings_.reconnection ? SocketIoState::Reconnecting : SocketIoState::Closed, {});
        engine::Log::info("socket.io: disconnected ({}: {})", reason, detail);
        sink_.onEvent(SocketIoEvent::Disconnect, Json::array({reason}));
    } else {
        engine::Log::debug("socket.io: connection attempt failed: {}", detail);
        sink_.onEvent(SocketIoEvent::Error, Json::array({detail}));
    }
    if (!settings_.reconnection) return stopForGood(SocketIoState::Closed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // Also counts the attempt, which startAttempt then reports.
    const auto delay = backoff_.next(uniform(random_));
    reconnecting_ = true;
    setPhase(Phase::WaitingRetry);
    retryTimer_ = link_->schedule(delay, [this] {
        retryTimer_ = 0;
        startAttempt();
    });
}

void SocketIoSession::sendSocketIo(const std::string& packet) {
    // The leading 4 marks an Engine.IO message and counts towards the limit, so a packet of
    // maxPayload bytes is already one too long.
    std::string frame = "4" + packet;
    if (frame.size() > handshake_.maxPayload) {
        // The server would close the link (1009) and every retry would meet the same message.
        engine::Log::error("socket.io: {}-byte message over the server's maxPayload {} not sent",
                           frame.size(), handshake_.maxPayload);
        return;
    }
    link_->send(std::move(frame));
}

// Replaces the previous deadline, so just one is pending. With a pingInterval of 25000 and a
// pingTimeout of 20000, the link is given up after 45 s without a ping.
void SocketIoSession::armWatchdog() {
    if (watchdog_) link_->cancel(watchdog_);
    const auto limit = std::chrono::milliseconds(handshake_.pingInterval + handshake_.pingTimeout);
    watchdog_ = link_->schedule(limit, [this] {
        watchdog_ = 0;
        link_->abort();
        onLinkLost("ping timeout", "no ping from the server within pingInterval + pingTimeout");
    });
}

void SocketIoSession::cancelTimers() {
    // Zero means no timer is pending, which makes repeated calls harmless.
    for (auto* id : {&watchdog_, &openTimer_, &retryTimer_}) {
        if (*id) link_->cancel(*id);
        *id = 0;
    }
}

void SocketIoSession::setPhase(Phase phase) {
    phase_ = phase;
    // An attempt made while reconnecting reports nothing, so the owner keeps seeing Reconnecting
    // instead of flipping to Connecting at each retry.
    if (phase == Phase::Opening && !reconnecting_) sink_.onState(SocketIoState::Connecting, {});
    if (phase == Phase::WaitingRetry) sink_.onState(SocketIoState::Reconnecting, {});
}

// Ends a session with no retry pending. With the phase back at Idle, late link reports are ignored
// and open() works again.
void SocketIoSession::stopForGood(SocketIoState state) {
    cancelTimers();
    phase_ = Phase::Idle;
    reconnecting_ = false;
    sink_.onState(state, {});
}

}  // namespace platform
