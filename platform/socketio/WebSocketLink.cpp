#include "platform/socketio/WebSocketLink.h"

// clang-format off
#include <utility>  // before Asio: Boost 1.74's awaitable.hpp needs std::exchange under C++20
// clang-format on
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>
#include <unordered_map>

#include "engine/log/Log.h"

namespace platform {
namespace {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr std::size_t kReadChunk = 64 * 1024;

// The ways a peer can end the stream: a WebSocket close, a TCP end of file, or a TLS connection
// cut without its closing message. fail() reports them as "transport close" only if the WebSocket
// handshake had completed.
bool isOrderlyClose(const beast::error_code& ec) {
    return ec == websocket::error::closed || ec == net::error::eof || ec == ssl::error::stream_truncated;
}

class Connection {
public:
    virtual ~Connection() = default;
    virtual void start() = 0;
    virtual void send(std::string text) = 0;
    virtual void closeGracefully() = 0;
    virtual void abort() = 0;
};

template <class Ws>
class ConnectionOf final : public Connection, public std::enable_shared_from_this<ConnectionOf<Ws>> {
public:
    static constexpr bool kTls = std::is_same_v<Ws, TlsWs>;

    // The trailing arguments build the stream: the io_context alone for plain, the io_context and
    // the TLS context for wss.
    template <class... StreamArgs>
    ConnectionOf(net::io_context& ioc, WebSocketLink::Target target, WebSocketLink::Listener listener,
                 std::chrono::milliseconds timeout, std::shared_ptr<const std::size_t> maxMessage,
                 StreamArgs&&... streamArgs)
        : ws_(std::forward<StreamArgs>(streamArgs)...),
          resolver_(ioc),
          target_(std::move(target)),
          listener_(std::move(listener)),
          timeout_(timeout),
          maxMessage_(std::move(maxMessage)) {}

    void start() override {
        // shared_from_this needs an owning shared_ptr, which does not exist yet in the
        // constructor; hence a separate start().
        resolver_.async_resolve(
            target_.host, target_.port,
            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                self->onResolve(ec, r);
            });
    }

    void send(std::string text) override {
        // Text sent before the handshake completes or after the connection has finished is
        // dropped, not kept for later.
        if (finished_ || !opened_) return;
        outbox_.push_back(std::move(text));
        if (!writing_) writeNext();
    }

    void closeGracefully() override {
        if (finished_) return;
        // Setting finished_ silences the listener at once, while closing_ lets onWrite go on
        // emptying the queue. If a write is pending, onWrite sends the close after the last text.
        finished_ = true;
        closing_ = true;
        if (!opened_) return dropSocket();  // async_close before the handshake has finished asserts
        if (!writing_) sendClose();
    }

    void abort() override {
        finished_ = true;
        dropSocket();
    }

private:
    void dropSocket() {
        // Closing the socket makes pending operations complete with an error, and their handlers
        // then see finished_ and return. The resolver is cancelled too, since during the lookup
        // there is no open socket yet.
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    void fail(const beast::error_code& ec, const char* stage) {
        if (finished_) return;
        // Set before the socket is dropped: a read and a write may both be pending, and the second
        // one to fail must not report onClosed again.
        finished_ = true;
        dropSocket();
        const std::string reason = isOrderlyClose(ec) && opened_ ? "transport close" : "transport error";
        if (listener_.onClosed) listener_.onClosed(reason, std::string(stage) + ": " + ec.message());
    }

    void onResolve(beast::error_code ec, const tcp::resolver::results_type& results) {
        if (finished_) return;
        if (ec) return fail(ec, "resolve");
        // One deadline covers both the TCP connect and the TLS handshake; it is not renewed
        // between them.
        beast::get_lowest_layer(ws_).expires_after(timeout_);
        beast::get_lowest_layer(ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code e, const tcp::endpoint&) {
                self->onConnect(e);
            });
    }

    void onConnect(beast::error_code ec) {
        if (finished_) return;
        if (ec) return fail(ec, "connect");
        if constexpr (kTls) {
            auto& tls = ws_.next_layer();
            // Sends the host name inside the TLS handshake, so that a server with several sites on
            // one address can pick the matching certificate.
            if (!SSL_set_tlsext_host_name(tls.native_handle(), target_.host.c_str()))
                return fail(
                    beast::error_code(static_cast<int>(::ERR_get_error()), net::error::get_ssl_category()),
                    "tls server name");
            tls.set_verify_mode(ssl::verify_peer);
            // verify_peer alone checks the chain of trust; this callback also demands that the
            // certificate was issued for the host being contacted.
            tls.set_verify_callback(ssl::host_name_verification(target_.host));
            tls.async_handshake(ssl::stream_base::client,
                                [self = this->shared_from_this()](beast::error_code e) {
                                    if (self->finished_) return;
                                    if (e) return self->fail(e, "tls handshake");
                                    self->upgrade();
                                });
        } else {
            upgrade();
        }
    }

    void upgrade() {
        beast::get_lowest_layer(ws_).expires_never();
        // Beast's idle timer stays off: the Engine.IO ping watchdog above knows the real interval.
        websocket::stream_base::timeout opt{timeout_, websocket::stream_base::none(), false};
        ws_.set_option(opt);
        ws_.set_option(websocket::stream_base::decorator([](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "hueworks-socketio");
        }));
        ws_.read_message_max(WebSocketLink::kHardMessageLimit);  // below it, onRead polices the agreed size
        ws_.async_handshake(target_.hostHeader, target_.path,
                            [self = this->shared_from_this()](beast::error_code e) { self->onHandshake(e); });
    }

    void onHandshake(beast::error_code ec) {
        if (finished_) return;
        if (ec) return fail(ec, "websocket handshake");
        opened_ = true;
        ws_.text(true);
        if (listener_.onOpen) listener_.onOpen();
        // onOpen may have closed or aborted this connection, so the flag is tested again before
        // the first read.
        if (!finished_) readNext();
    }

    void readNext() {
        ws_.async_read_some(
            buffer_, kReadChunk,
            [self = this->shared_from_this()](beast::error_code ec, std::size_t n) { self->onRead(ec, n); });
    }

    // Handles one chunk; text gathers in buffer_ until the message is complete. messageSize_ also
    // counts discarded bytes: with a limit of 100 and chunks of 60 and 60, the second brings it to
    // 120, the buffer is emptied, and onTooBig receives the full 120 at the end.
    void onRead(beast::error_code ec, std::size_t n) {
        if (finished_) return;
        if (ec) return fail(ec, "read");
        messageSize_ += n;
        if (oversize_ || messageSize_ > *maxMessage_) {
            oversize_ = true;  // keep reading to the end of the message, holding none of it
            buffer_.consume(buffer_.size());
        }
        if (ws_.is_message_done()) {
            const std::size_t size = messageSize_;
            const bool dropped = oversize_, binary = !ws_.got_text();
            std::string text = dropped ? std::string() : beast::buffers_to_string(buffer_.data());
            buffer_.consume(buffer_.size());
            // Counters and buffer are cleared before the listener runs, so the next message starts
            // afresh whatever the callback does.
            messageSize_ = 0;
            oversize_ = false;
            if (dropped) {
                if (listener_.onTooBig) listener_.onTooBig(size);
            } else if (binary) {
                engine::Log::warning("socket.io: binary WebSocket frame of {} bytes dropped", size);
            } else if (listener_.onText) {
                listener_.onText(std::move(text));
            }
        }
        if (!finished_) readNext();
    }

    // async_write does not copy the text, so the front element must stay in place until onWrite
    // pops it. Appending to a deque leaves references to its elements valid, so send() may queue
    // more meanwhile.
    void writeNext() {
        writing_ = true;
        ws_.async_write(
            net::buffer(outbox_.front()),
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->onWrite(ec); });
    }

    void onWrite(beast::error_code ec) {
        writing_ = false;
        if (ec) {
            if (closing_) return dropSocket();
            return fail(ec, "write");
        }
        outbox_.pop_front();
        // After an abort finished_ is set without closing_ and the rest of the queue is left
        // unsent; in a graceful close it is still written.
        if (!outbox_.empty() && (!finished_ || closing_)) return writeNext();
        if (closing_) sendClose();
    }

    void sendClose() {
        ws_.async_close(websocket::close_code::normal,
                        [self = this->shared_from_this()](beast::error_code) { self->dropSocket(); });
    }

    Ws ws_;
    tcp::resolver resolver_;
    WebSocketLink::Target target_;
    WebSocketLink::Listener listener_;
    std::chrono::milliseconds timeout_;
    std::shared_ptr<const std::size_t> maxMessage_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    std::size_t messageSize_ = 0;
    bool oversize_ = false, opened_ = false, writing_ = false, closing_ = false, finished_ = false;
};

}  // namespace

// Members are destroyed in reverse order, so ioc goes last, after the timers and TLS context that
// depend on it.
struct WebSocketLink::Impl {
    net::io_context ioc;
    // Keeps run() from returning while no operation or timer is pending.
    net::executor_work_guard<net::io_context::executor_type> work = net::make_work_guard(ioc);
    ssl::context tls{ssl::context::tls_client};
    Settings settings;
    // Shared with each connection, so a new limit applies to the open one from its next chunk.
    // Handlers still queued in ioc can keep a connection alive after this member is gone, hence
    // the shared ownership.
    std::shared_ptr<std::size_t> maxMessage = std::make_shared<std::size_t>(16 * 1024 * 1024);
    std::shared_ptr<Connection> connection;
    std::unordered_map<TimerId, std::shared_ptr<net::steady_timer>> timers;
    TimerId nextTimer = 1;
    std::thread thread;
};

WebSocketLink::WebSocketLink(Settings settings) : impl_(std::make_unique<Impl>()) {
    impl_->settings = std::move(settings);
    beast::error_code ec;
    // Failing to load the system store or the CA file is only logged; the link still works for ws,
    // and wss depends on whichever certificates did load.
    impl_->tls.set_default_verify_paths(ec);
    if (ec) engine::Log::warning("socket.io: no system certificate store: {}", ec.message());
    if (!impl_->settings.caFile.empty()) {
        impl_->tls.load_verify_file(impl_->settings.caFile, ec);
        if (ec)
            engine::Log::error("socket.io: cannot load CA file {}: {}", impl_->settings.caFile, ec.message());
    }
    impl_->tls.set_verify_mode(ssl::verify_peer);
    // Started last, so that the settings and TLS context are complete before any handler can use
    // them.
    impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
}

// The teardown is posted so that the connection and timers are touched on their own thread. The
// join then waits for it, so the link must be destroyed from a different thread, not from one of
// its callbacks.
WebSocketLink::~WebSocketLink() {
    net::post(impl_->ioc, [impl = impl_.get()] {
        if (impl->connection) impl->connection->abort();
        for (auto& [id, timer] : impl->timers) timer->cancel();
        impl->timers.clear();
        impl->work.reset();
        // Makes run() return without calling the handlers still queued; they are destroyed along
        // with ioc.
        impl->ioc.stop();
    });
    if (impl_->thread.joinable()) impl_->thread.join();
    impl_->connection.reset();
}

void WebSocketLink::post(std::function<void()> fn) {
    net::post(impl_->ioc, std::move(fn));
}

WebSocketLink::TimerId WebSocketLink::schedule(std::chrono::milliseconds delay, std::function<void()> fn) {
    // Numbering starts at 1, so 0 can stand for "no timer", and cancelling it does nothing.
    const TimerId id = impl_->nextTimer++;
    auto timer = std::make_shared<net::steady_timer>(impl_->ioc, delay);
    impl_->timers[id] = timer;
    timer->async_wait([impl = impl_.get(), id, timer, fn = std::move(fn)](beast::error_code ec) {
        // An expired timer's handler may already be queued when cancel() is called, and then
        // arrives without an error; the missing map entry reveals it. Erasing before fn() also
        // lets the callback schedule new timers or cancel its own id harmlessly.
        if (ec || impl->timers.erase(id) == 0) return;  // cancelled
        fn();
    });
    return id;
}

void WebSocketLink::cancel(TimerId id) {
    const auto it = impl_->timers.find(id);
    if (it == impl_->timers.end()) return;
    it->second->cancel();
    impl_->timers.erase(it);
}

void WebSocketLink::open(const Target& target, Listener listener) {
    // The old connection is aborted first, so its listener cannot report anything once the new one
    // exists.
    if (impl_->connection) impl_->connection->abort();
    const auto timeout = impl_->settings.openTimeout;
    if (target.secure)
        impl_->connection = std::make_shared<ConnectionOf<TlsWs>>(
            impl_->ioc, target, std::move(listener), timeout, impl_->maxMessage, impl_->ioc, impl_->tls);
    else
        impl_->connection = std::make_shared<ConnectionOf<PlainWs>>(impl_->ioc, target, std::move(listener),
                                                                    timeout, impl_->maxMessage, impl_->ioc);
    impl_->connection->start();
}

void WebSocketLink::send(std::string text) {
    if (impl_->connection) impl_->connection->send(std::move(text));
}

void WebSocketLink::close() {
    if (impl_->connection) impl_->connection->closeGracefully();
    impl_->connection.reset();  // pending handlers keep it alive until the close completes
}

void WebSocketLink::abort() {
    if (impl_->connection) impl_->connection->abort();
    impl_->connection.reset();
}

void WebSocketLink::setMaxMessageSize(std::size_t bytes) {
    *impl_->maxMessage = bytes;
}

}  // namespace platform
