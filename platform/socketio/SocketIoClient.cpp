/*
 * Bridges a session running on its own I/O thread to handlers that run on the main thread. The
 * session's sink callbacks post closures to the main-thread queue; these update or dispatch
 * through MainSide, which holds subscriptions, pending acks and the visible state without a lock
 * because only the main thread touches it. Outgoing emits are encoded here and handed to the
 * session. The address and query parameters are shared between callers and connection attempts
 * under queryMutex_, and Backlog limits how many server packets wait in the queue.
 */
#include "platform/socketio/SocketIoClient.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace platform {

// Kept apart from the client under a shared_ptr so that queued closures can hold a weak reference
// and find out whether the client still exists.
struct SocketIoClient::MainSide {
    struct Subscription {
        SubscriptionId id;
        std::variant<std::string, SocketIoEvent> event;
        Handler handler;
    };
    std::vector<Subscription> subscriptions;
    std::map<std::int64_t, Handler> acks;
    std::int64_t nextAck = 0;
    SubscriptionId nextSubscription = 1;
    SocketIoState state = SocketIoState::Closed;
    std::string socketId;

    template <typename Key>
    void dispatch(const Key& key, const Json& args) {
        std::vector<Handler> matching;  // handlers may subscribe or unsubscribe while being called
        for (const auto& s : subscriptions)
            if (const auto* k = std::get_if<Key>(&s.event); k && *k == key) matching.push_back(s.handler);
        for (auto& h : matching) call(h, args);
    }
    // Catches here so that one throwing handler neither stops the remaining handlers nor escapes
    // into the code that drains the queue.
    static void call(const Handler& h, const Json& args) {
        try {
            h(args);
        } catch (const std::exception& e) {
            engine::Log::error("socket.io: an event handler threw: {}", e.what());
        }
    }
};

// The server's packets waiting for the main thread. Past the cap a flood is dropped at the door, with a
// log line a second at most, so a runaway server can neither swell the memory nor hold up the frames.
struct SocketIoClient::Backlog {
    std::atomic<int> pending{0};
    // The I/O thread's alone.
    long dropped = 0;
    std::chrono::steady_clock::time_point lastLog{};

    // Called on the I/O thread, the only one that raises pending; the main thread only lowers it.
    // The gap between the check and the increment therefore cannot push the count past the cap. At
    // 1024 waiting packets the next is refused and added to dropped, which the next log line
    // reports and resets.
    bool admit() {
        if (pending.load() < kMaxPendingPackets) return ++pending, true;
        ++dropped;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastLog >= std::chrono::seconds(1)) {
            engine::Log::warning(
                "socket.io: the server sends faster than the game reads; {} messages dropped", dropped);
            dropped = 0;
            lastLog = now;
        }
        return false;
    }
};

SocketIoClient::SocketIoClient(engine::MainThreadQueue& mainThread, Settings settings)
    : mainThread_(mainThread), main_(std::make_shared<MainSide>()), backlog_(std::make_shared<Backlog>()) {
    std::weak_ptr<MainSide> weak = main_;
    // Wraps a function so that it runs on the main thread with MainSide, or not at all if the
    // client is gone by then. The captured this is used only while posting, on the session's side,
    // so it need not outlive the session.
    auto toMain = [this, weak](auto fn) {
        mainThread_.post([weak, fn = std::move(fn)] {
            if (auto side = weak.lock()) fn(*side);
        });
    };
    SocketIoSession::Sink sink;
    // Built-in events and state changes skip the backlog check, so a flood of packets cannot cost
    // the game a Disconnect or a state update.
    sink.onEvent = [toMain](SocketIoEvent event, Json args) {
        toMain([event, args = std::move(args)](MainSide& side) { side.dispatch(event, args); });
    };
    sink.onState = [toMain](SocketIoState state, std::string id) {
        toMain([state, id = std::move(id)](MainSide& side) {
            side.state = state;
            // Reports without an id leave the last one in place, so socketId() keeps its value
            // after a disconnect.
            if (!id.empty()) side.socketId = id;
        });
    };
    sink.onPacket = [toMain, backlog = backlog_](SocketIoPacket packet) {
        // Checked before posting, so a refused packet takes no room in the queue.
        if (!backlog->admit()) return;
        toMain([packet = std::move(packet), backlog](MainSide& side) {
            // The slot is freed before the handlers run, so a slow handler does not hold its own
            // packet's place.
            --backlog->pending;
            if (packet.type == SocketIoPacket::Type::Event) {
                // Packets of types other than Event are looked up as acknowledgements. Ids start
                // at 0, so the -1 used for a missing id matches no entry.
                side.dispatch(packet.eventName(), packet.arguments());
            } else if (const auto it = side.acks.find(packet.ackId.value_or(-1)); it != side.acks.end()) {
                // Taken out of the map before the call, because the handler may emit and add acks;
                // a repeated acknowledgement then ends in the warning below.
                Handler ack = std::move(it->second);
                side.acks.erase(it);
                MainSide::call(ack, packet.arguments());
            } else {
                engine::Log::warning("socket.io: acknowledgement {} matches no request; dropped",
                                     packet.ackId.value_or(-1));
            }
        });
    };
    // Created last, once the state its callbacks use exists. The session calls the query function
    // from its own thread, hence the locked copy in queryParameters.
    session_ = std::make_unique<SocketIoSession>(std::move(settings), std::move(sink),
                                                 [this] { return queryParameters(); });
}

SocketIoClient::SocketIoClient(Settings settings)
    : SocketIoClient(engine::Engine::current().mainThread(), std::move(settings)) {}

SocketIoClient::~SocketIoClient() = default;  // session_ is the last member: its thread stops first

void SocketIoClient::setAddress(const std::string& address) {
    std::lock_guard lock(queryMutex_);
    address_ = address;
}

void SocketIoClient::setQueryParameter(const std::string& key, const std::string& value) {
    std::lock_guard lock(queryMutex_);
    const auto it =
        std::find_if(query_.begin(), query_.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != query_.end())
        it->second = value;
    else
        query_.emplace_back(key, value);
}

void SocketIoClient::removeQueryParameter(const std::string& key) {
    std::lock_guard lock(queryMutex_);
    std::erase_if(query_, [&](const auto& kv) { return kv.first == key; });
}

QueryParameters SocketIoClient::queryParameters() const {
    std::lock_guard lock(queryMutex_);
    return query_;
}

void SocketIoClient::open() {
    std::string address;
    {
        // The lock covers only the copy and is released before the session is called.
        std::lock_guard lock(queryMutex_);
        address = address_;
    }
    session_->open(std::move(address));
}

void SocketIoClient::close() {
    session_->close();
}

ISocketIoClient::SubscriptionId SocketIoClient::on(const std::string& event, Handler handler) {
    const SubscriptionId id = main_->nextSubscription++;
    main_->subscriptions.push_back({id, event, std::move(handler)});
    return id;
}

ISocketIoClient::SubscriptionId SocketIoClient::on(SocketIoEvent event, BuiltInHandler handler) {
    const SubscriptionId id = main_->nextSubscription++;
    main_->subscriptions.push_back({id, event, std::move(handler)});
    return id;
}

void SocketIoClient::off(SubscriptionId id) {
    std::erase_if(main_->subscriptions, [&](const auto& s) { return s.id == id; });
}

void SocketIoClient::off(const std::string& event) {
    std::erase_if(main_->subscriptions, [&](const auto& s) {
        const auto* name = std::get_if<std::string>(&s.event);
        return name && *name == event;
    });
}

void SocketIoClient::emit(const std::string& event, const Json& args, Handler ack) {
    // Refused before an ack id is taken, so no handler is left waiting for an answer that cannot
    // come.
    if (event.empty() || isReservedSocketIoEvent(event)) {
        engine::Log::error("socket.io: \"{}\" is a reserved event name; not sent", event);
        return;
    }
    std::optional<std::int64_t> ackId;
    if (ack) {
        ackId = main_->nextAck++;
        main_->acks.emplace(*ackId, std::move(ack));
    }
    session_->emit(SocketIoPacket::event(event, args, ackId).encode());
}

SocketIoState SocketIoClient::state() const {
    // Changes only when a posted report runs: right after open() it still gives the old state,
    // until the queue is drained.
    return main_->state;
}

std::string SocketIoClient::socketId() const {
    return main_->socketId;
}

}  // namespace platform
