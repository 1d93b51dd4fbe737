#pragma once
// The I/O thread and one WebSocket connection (ws:// or wss:// with verified certificates) on
// Boost.Beast. Everything except post() must be called on the I/O thread (inside a posted call,
// a timer or a listener callback). Beast stays inside WebSocketLink.cpp.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class WebSocketLink {
public:
    struct Target {
        bool secure = false;
        std::string host;
        std::string port;
        std::string hostHeader;
        std::string path;  // the request target, with its query
    };
    // Called on the I/O thread for the connection opened with open(); never after abort() or close().
    struct Listener {
        std::function<void()> onOpen;
        std::function<void(std::string text)> onText;
        // A message over the size limit was read and thrown away; the link stays up.
        std::function<void(std::size_t bytes)> onTooBig;
        // reason is "transport close" or "transport error"; detail says what happened.
        std::function<void(const std::string& reason, const std::string& detail)> onClosed;
    };
    struct Settings {
        std::chrono::milliseconds openTimeout{20000};
        std::string caFile;  // extra trust anchor (tests); the system store is always used
    };
    using TimerId = std::uint64_t;

    explicit WebSocketLink(Settings settings);
    ~WebSocketLink();  // stops the I/O thread; no callback runs afterwards
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;

    void post(std::function<void()> fn);  // any thread
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> fn);
    void cancel(TimerId id);

    // Drops any current connection silently and starts a new one.
    void open(const Target& target, Listener listener);
    void send(std::string text);
    // Sends what is queued, then the WebSocket close handshake; no more callbacks.
    void close();
    // Drops the connection now; no more callbacks.
    void abort();
    // Messages up to this size are read through and dropped (onTooBig); past kHardMessageLimit the link
    // fails at once, so a peer that ignores the protocol's limit costs neither memory nor time.
    void setMaxMessageSize(std::size_t bytes);
    static constexpr std::size_t kHardMessageLimit = std::size_t{4} << 20;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
