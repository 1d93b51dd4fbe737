// The real client against the npm socket.io server (tests/sio-server), on an ephemeral loopback port.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/time/MainThreadQueue.h"
#include "platform/socketio/SocketIoClient.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/platform/socketio/SioTestServer.h"

// POSIX leaves the declaration of environ to the program. makeCertificate passes it to
// posix_spawnp so that openssl inherits this process's environment.
extern char** environ;

using namespace std::chrono_literals;
using platform::SocketIoClient;
using platform::SocketIoEvent;
using platform::SocketIoState;
using testing_support::SioTestServer;
using Json = platform::ISocketIoClient::Json;

namespace {

// Each test gets a fresh queue, server and report list. Client callbacks arrive through
// mainThread, so nothing is delivered until a test drains it, normally through pumpUntil or
// pumpFor. The handlers registered in makeClient capture this, and the tests keep their clients in
// locals, which are gone before the fixture is.
class SocketIoClientIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so the tests need no check of
        // their own.
        if (const auto why = SioTestServer::unavailableReason(); !why.empty()) GTEST_SKIP() << why;
    }

    // The ASSERT leaves just this helper: the failure is recorded, but the calling test body
    // carries on. Port 0 lets the server choose; a test that restarts the server passes the old
    // port instead.
    void startServer(SioTestServer::Env env = {}, int port = 0) {
        ASSERT_TRUE(server.start(std::move(env), port)) << "the node test server did not start";
    }

    // An empty address means the fixture's own server, whose port is read here, so startServer has
    // to come first in that case. The recording handlers are registered before the test adds its
    // own, and the client is returned unopened so that queries and handlers can still be set.
    std::unique_ptr<SocketIoClient> makeClient(std::string address = {}) {
        platform::SocketIoClient::Settings s;
        s.backoff.min = 100ms;  // quick retries keep the reconnection tests short
        s.backoff.max = 400ms;
        s.openTimeout = 3s;
        auto c = std::make_unique<SocketIoClient>(mainThread, s);
        c->setAddress(address.empty() ? server.address() : address);
        // Every report is recorded with the thread it arrived on.
        for (auto ev : {SocketIoEvent::Connect, SocketIoEvent::Disconnect, SocketIoEvent::Error,
                        SocketIoEvent::Reconnect, SocketIoEvent::ReconnectAttempt})
            c->on(ev, [this, ev](const Json& args) { builtIns.push_back({ev, args}), noteThread(); });
        return c;
    }

    // The flag goes from false to true and is not cleared, so a single check at the end of a test
    // covers the callbacks that called this before it.
    void noteThread() {
        if (std::this_thread::get_id() != testThread) offMainThread = true;
    }

    // Runs frames (drains the main-thread queue) until pred holds or the time is up.
    bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
        // A steady clock keeps the deadline right even if the system time is changed during a
        // test.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            // Draining comes before the check because the callbacks that change what pred looks at
            // run inside drain().
            mainThread.drain();
            if (pred()) return true;
            std::this_thread::sleep_for(5ms);
        }
        // The last sleep can run past the deadline, so work that arrived during it gets one more
        // drain and check before the wait counts as failed.
        mainThread.drain();
        return pred();
    }
    // The predicate never holds, so the whole duration passes while callbacks are still delivered.
    // Tests use it to give an unwanted event time to show up.
    void pumpFor(std::chrono::milliseconds d) {
        pumpUntil([] { return false; }, d);
    }

    // The comparison yields 0 or 1, so n grows by one per matching report.
    int count(SocketIoEvent ev) const {
        int n = 0;
        for (const auto& [e, args] : builtIns) n += e == ev;
        return n;
    }
    // Errors are left out, so an expected sequence does not depend on how many of them were
    // reported in between.
    std::vector<SocketIoEvent> order() const {
        std::vector<SocketIoEvent> out;
        for (const auto& [e, args] : builtIns)
            if (e != SocketIoEvent::Error) out.push_back(e);
        return out;
    }
    // Searches from the newest report backwards. The reason is the first element of the arguments,
    // and the result is empty when no disconnect has been recorded.
    std::string lastDisconnectReason() const {
        for (auto it = builtIns.rbegin(); it != builtIns.rend(); ++it)
            if (it->first == SocketIoEvent::Disconnect) return it->second.at(0).get<std::string>();
        return {};
    }

    // Reading a key of a const JSON object with operator[] requires the key to exist, so this
    // relies on server records having a "t" member.
    static auto connectionRecord() {
        return [](const nlohmann::json& r) { return r["t"] == "connection"; };
    }
    // The name is captured by value because the returned lambda outlives the parameter. The &&
    // matters too: "name" is read just for event records, and other kinds need not have it.
    static auto eventRecord(std::string name) {
        return [name](const nlohmann::json& r) { return r["t"] == "event" && r["name"] == name; };
    }

    engine::MainThreadQueue mainThread;
    SioTestServer server;
    // Reports in arrival order, filled by the handlers from makeClient. A client built directly,
    // such as trusted in the TLS test, adds nothing here.
    std::vector<std::pair<SocketIoEvent, Json>> builtIns;
    // Taken while the fixture is constructed, which googletest does on the same thread that runs
    // the test body.
    std::thread::id testThread = std::this_thread::get_id();
    bool offMainThread = false;
};

// Binding with port 0, left by the zeroed address, makes the kernel pick a free port, which
// getsockname then reads back. The socket never listens and is closed before returning, so
// connecting to that port is refused. The port is not reserved afterwards.
int unusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    // The kernel stores the port in network byte order, so it must be converted before it goes
    // into a URL.
    return ntohs(addr.sin_port);
}

// A throw-away self-signed certificate for 127.0.0.1, made with the openssl command (no shell).
bool makeCertificate(const std::string& dir) {
    // Both files go into the caller's folder under fixed names, which the TLS test uses again for
    // the server settings and for caFile.
    const std::string key = dir + "/key.pem", cert = dir + "/cert.pem";
    std::vector<std::string> args = {"openssl",
                                     "req",
                                     "-x509",
                                     "-newkey",
                                     "ec",
                                     "-pkeyopt",
                                     "ec_paramgen_curve:prime256v1",
                                     "-nodes",
                                     "-keyout",
                                     key,
                                     "-out",
                                     cert,
                                     "-days",
                                     "1",
                                     "-subj",
                                     "/CN=127.0.0.1",
                                     "-addext",
                                     "subjectAltName=IP:127.0.0.1"};
    // The pointers refer to the strings inside args, so args must not be changed or resized until
    // the spawn call has returned. The closing null pointer marks the end of the list for
    // posix_spawnp.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the child's stderr; sending it to /dev/null keeps openssl's messages out of
    // the test output.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order of the checks matters: posix_spawnp returns an error number directly, pid is valid
    // just when that is 0, and the exit status means something only after WIFEXITED. A missing
    // openssl, a signal or a non-zero exit all give false, and the test is then skipped.
    return rc == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The same server is tried twice: first by a client with the default trust settings, which must
// fail verification, then by one whose caFile names the server's certificate.
TEST_F(SocketIoClientIntegration, SecureLinkVerifiesTheServerCertificate) {
    testing_support::TempFolder dir;
    if (!makeCertificate(dir.path())) GTEST_SKIP() << "the openssl command could not make a test certificate";
    startServer({{"SIO_TLS_CERT", dir / "cert.pem"}, {"SIO_TLS_KEY", dir / "key.pem"}});
    const std::string address = "https://127.0.0.1:" + std::to_string(server.port()) + "/socket.io/";

    auto untrusted = makeClient(address);  // the self-signed certificate is not in the system store
    untrusted->open();
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Error) >= 1; }));
    EXPECT_NE(builtIns.back().second[0].get<std::string>().find("certificate verify failed"),
              std::string::npos)
        << builtIns.back().second.dump();
    // Destroying the client ends its retries, so the two checks below look at a finished attempt.
    // The empty server log shows that no session got past the failed TLS handshake.
    untrusted.reset();
    EXPECT_EQ(count(SocketIoEvent::Connect), 0);
    EXPECT_TRUE(server.records().empty());

    // makeClient offers no way to set caFile, so this client is built by hand. A self-signed
    // certificate is its own issuer, which is why the server's cert.pem can serve as the CA file.
    SocketIoClient::Settings s;
    s.caFile = dir / "cert.pem";
    SocketIoClient trusted(mainThread, s);
    trusted.setAddress(address);
    Json echo;
    trusted.on("echo_reply", [&](const Json& a) { echo = a; });
    trusted.open();
    // Emitted before the link is up, so the echo also depends on the client holding it until the
    // connect.
    trusted.emit("echo", Json::array({"over tls"}));
    ASSERT_TRUE(pumpUntil([&] { return !echo.is_null(); }));
    EXPECT_EQ(echo, Json::array({"over tls"}));
}

TEST_F(SocketIoClientIntegration, HandshakeCarriesTheQueryAndEventsAndAcksReachTheMainThread) {
    startServer();
    auto client = makeClient();
    client->setQueryParameter("session", "abc");
    // The value has a space, &, =, / and a non-ASCII letter. Unescaped, the & would end the
    // parameter after "a b" and the server would see a different query.
    client->setQueryParameter("odd", "a b&c=d/é");
    // A default-constructed Json is null, which the wait below uses to mean "not arrived yet".
    Json welcome, echo, ack;
    client->on("welcome", [&](const Json& args) { welcome = args, noteThread(); });
    client->on("echo_reply", [&](const Json& args) { echo = args, noteThread(); });
    client->open();
    client->open();  // a second open does nothing
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    EXPECT_FALSE(client->socketId().empty());

    // The keys are deliberately not in alphabetical order: a sorting JSON type would give alpha,
    // mid, zeta, and the dump comparison below would fail.
    const Json payload = Json::parse(R"({"zeta":1,"alpha":"two","mid":[true,null]})");
    client->emit("echo", Json::array({payload}));
    client->emit("ackme", Json::array({"x"}), [&](const Json& args) { ack = args, noteThread(); });
    ASSERT_TRUE(pumpUntil([&] { return !echo.is_null() && !ack.is_null() && !welcome.is_null(); }));

    EXPECT_EQ(welcome[0]["session"], "abc");
    EXPECT_EQ(welcome[0]["id"], client->socketId());
    EXPECT_EQ(echo[0].dump(), payload.dump());  // member order survives the round trip
    EXPECT_EQ(ack, Json::parse(R"([{"ok":true,"got":"x"}])"));
    const auto conn = server.waitFor(connectionRecord());
    ASSERT_TRUE(conn);
    EXPECT_EQ((*conn)["query"]["odd"], "a b&c=d/é");
    EXPECT_EQ((*conn)["query"]["EIO"], "4");
    EXPECT_EQ((*conn)["query"]["transport"], "websocket");
    EXPECT_EQ(server.records().size(), 3u) << "one connection, two events: the second open() did nothing";
    EXPECT_EQ(count(SocketIoEvent::Connect), 1);
    EXPECT_FALSE(offMainThread);
}

TEST_F(SocketIoClientIntegration, EmitsMadeBeforeConnectGoOutFirstInOrder) {
    startServer();
    auto client = makeClient();
    client->emit("echo", Json::array({1}));
    client->emit("echo", Json::array({2}));
    // The third emit is made inside the Connect handler, the earliest moment at which it could
    // overtake the two held ones.
    client->on(SocketIoEvent::Connect, [&](const Json&) { client->emit("echo", Json::array({3})); });
    client->open();
    // A timeout of 0ms turns waitFor into a poll. A blocking wait would stop the drains, and the
    // Connect handler that emits 3 runs inside a drain.
    ASSERT_TRUE(pumpUntil([&] {
        return server
            .waitFor([](const nlohmann::json& r) { return r["t"] == "event" && r["args"][0] == 3; }, 0ms)
            .has_value();
    }));
    std::vector<int> seen;
    for (const auto& r : server.records())
        if (r["t"] == "event") seen.push_back(r["args"][0].get<int>());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(SocketIoClientIntegration, TransportCloseReconnectsWithTheLiveQuery) {
    startServer();
    auto client = makeClient();
    // As the session code does: the next handshake carries the previous socket id.
    client->on(SocketIoEvent::Connect,
               [&](const Json&) { client->setQueryParameter("session", client->socketId()); });
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    // Saved before the drop, because the reconnected session gets a new id.
    const std::string firstId = client->socketId();
    client->emit("drop", Json::array());
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Connect) == 2; }));
    EXPECT_EQ(lastDisconnectReason(), "transport close");
    EXPECT_EQ(order(), (std::vector<SocketIoEvent>{SocketIoEvent::Connect, SocketIoEvent::Disconnect,
                                                   SocketIoEvent::ReconnectAttempt, SocketIoEvent::Reconnect,
                                                   SocketIoEvent::Connect}));
    EXPECT_NE(client->socketId(), firstId);
    // The first handshake went out before the Connect handler had set "session", so the presence
    // of that key picks out the second connection.
    const auto second = server.waitFor(
        [&](const nlohmann::json& r) { return r["t"] == "connection" && r["query"].contains("session"); });
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)["query"]["session"], firstId);
}

TEST_F(SocketIoClientIntegration, ServerKilledAndRestartedMidSessionIsRejoined) {
    startServer();
    auto client = makeClient();
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    // The client keeps dialling the address it was given, so the new server must come up on the
    // same port.
    const int port = server.port();
    server.kill();
    // Waiting for the report first makes sure that the emit below is made while the link is known
    // to be down.
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Disconnect) == 1; }));
    EXPECT_EQ(client->state(), SocketIoState::Reconnecting);
    client->emit("echo", Json::array({"while down"}));  // held until the next connect
    pumpFor(300ms);                                     // a few refused attempts
    startServer({}, port);
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Connect) == 2; }, 10s));
    EXPECT_GE(count(SocketIoEvent::Error), 1) << "refused attempts are reported as errors";
    EXPECT_EQ(count(SocketIoEvent::Reconnect), 1);
    EXPECT_TRUE(server.waitFor(
        [](const nlohmann::json& r) { return r["t"] == "event" && r["args"][0] == "while down"; }));
}

TEST_F(SocketIoClientIntegration, ServerDisconnectAndClientCloseDoNotReconnect) {
    startServer();
    auto client = makeClient();
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    client->emit("kick", Json::array());
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Disconnect) == 1; }));
    EXPECT_EQ(lastDisconnectReason(), "io server disconnect");
    // 600ms is longer than the 400ms backoff maximum, so a wrongly scheduled retry would have time
    // to appear.
    pumpFor(600ms);
    EXPECT_EQ(client->state(), SocketIoState::Closed);
    EXPECT_EQ(count(SocketIoEvent::ReconnectAttempt), 0);

    client->open();  // may be opened again by hand
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    client->close();
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Disconnect) == 2; }));
    EXPECT_EQ(lastDisconnectReason(), "io client disconnect");
    // This reason on the server side shows that the client announced its leaving with a disconnect
    // packet instead of just dropping the connection.
    EXPECT_TRUE(server.waitFor([](const nlohmann::json& r) {
        return r["t"] == "disconnect" && r["reason"] == "client namespace disconnect";
    }));
    pumpFor(500ms);
    EXPECT_EQ(client->state(), SocketIoState::Closed);
    EXPECT_EQ(count(SocketIoEvent::ReconnectAttempt), 0);
}

TEST_F(SocketIoClientIntegration, SilentServerIsNoticedByThePingWatchdog) {
    // The client may wait interval plus timeout, 300 + 200 = 500ms, for a sign of life. The 700ms
    // pump below is longer than that, so a link that survives it must have seen pings.
    startServer({{"SIO_PING_INTERVAL", "300"}, {"SIO_PING_TIMEOUT", "200"}});
    auto client = makeClient();
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    pumpFor(700ms);  // pings are answered on the I/O thread, so the link stays up
    EXPECT_EQ(count(SocketIoEvent::Disconnect), 0);
    // A stopped process keeps its sockets open, so no close or reset reaches the client and the
    // missing pings are the sole sign of trouble.
    server.freeze();
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Disconnect) == 1; }, 3s));
    EXPECT_EQ(lastDisconnectReason(), "ping timeout");
    server.thaw();
    EXPECT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Connect) == 2; }, 10s));
}

TEST_F(SocketIoClientIntegration, MalformedAndOversizedFramesAreDroppedAndTheLinkStays) {
    startServer({{"SIO_MAX_PAYLOAD", "1000"}});
    auto client = makeClient();
    std::vector<std::string> events;
    for (const char* name : {"after_garbage", "big", "after_big", "echo_reply"})
        client->on(name, [&events, name](const Json&) { events.push_back(name); });
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    client->emit("garbage", Json::array());
    client->emit("big", Json::array({5000}));
    client->emit("echo", Json::array({std::string(2000, 'y')}));  // over the server's limit: never sent
    client->emit("echo", Json::array({"small"}));
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 3; }));
    // The wait above ends at three events; this extra time lets an unwanted fourth one show up
    // before the lists are compared.
    pumpFor(200ms);
    // "big" is missing because it was dropped, yet after_big still arrived on the same link. The
    // single echo_reply belongs to "small".
    EXPECT_EQ(events, (std::vector<std::string>{"after_garbage", "after_big", "echo_reply"}));
    EXPECT_EQ(count(SocketIoEvent::Disconnect), 0);
    EXPECT_TRUE(client->isConnected());
}

TEST_F(SocketIoClientIntegration, AServerOfferingHugeMessagesIsHeldToTheClientLimits) {
    startServer(
        {{"SIO_MAX_PAYLOAD", "2000000000"}});  // announced as maxPayload; the client keeps its 1 MB cap
    auto client = makeClient();
    std::vector<std::string> events;
    for (const char* name : {"big", "after_big"})
        client->on(name, [&events, name](const Json&) { events.push_back(name); });
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    client->emit("big", Json::array({2'000'000}));  // over the cap: read through and dropped
    // Stopping at the first event is enough: had "big" been delivered, it would be in the list and
    // the comparison would fail.
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"after_big"}));
    EXPECT_EQ(count(SocketIoEvent::Disconnect), 0);
    client->emit("big", Json::array({6'000'000}));  // past the WebSocket limit: the link fails at once
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Disconnect) == 1; }));
    EXPECT_TRUE(pumpUntil([&] { return count(SocketIoEvent::Connect) == 2; }, 10s));
    // Nothing from the second request was delivered, and the new connection does not replay it.
    EXPECT_EQ(events, (std::vector<std::string>{"after_big"}));
}

TEST_F(SocketIoClientIntegration, UnreachableServerNeverBlocksTheCaller) {
    auto client = makeClient("http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/socket.io/");
    // The bound covers open() and emit() together: both must hand their work over and return, with
    // no connecting on this thread.
    const auto t0 = std::chrono::steady_clock::now();
    client->open();
    client->emit("log", Json::array({Json::object({{"event", "x"}})}));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 50ms);
    ASSERT_TRUE(pumpUntil([&] { return count(SocketIoEvent::ReconnectAttempt) >= 2; }));
    EXPECT_EQ(client->state(), SocketIoState::Reconnecting);
    EXPECT_EQ(count(SocketIoEvent::Connect), 0);
    // The client is destroyed while it is still retrying, so this checks that the destructor does
    // not sit out a long wait such as the 3s openTimeout.
    const auto t1 = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - t1, 500ms);
    mainThread.drain();  // reports still queued for the destroyed client are dropped safely
}

// A server that floods while the main thread is busy: no more than the cap waits for it, the link
// stays up and the rest is dropped.
TEST_F(SocketIoClientIntegration, AFloodWaitsForTheMainThreadOnlyUpToTheCap) {
    startServer();
    auto client = makeClient();
    int userInfos = 0, echoes = 0;
    client->on("user_info", [&](const Json&) { ++userInfos; });
    client->on("echo_reply", [&](const Json&) { ++echoes; });
    client->open();
    ASSERT_TRUE(pumpUntil([&] { return client->isConnected(); }));
    // Twenty times the cap, so that a client without a limit would clearly overfill the queue.
    constexpr int kFlood = 20 * SocketIoClient::kMaxPendingPackets;
    client->emit("flood", Json::array({"user_info", kFlood}));
    mainThread.drain();  // the emit goes out; from here the main thread stays away while the flood comes
    // This blocks without draining, unlike pumpUntil. Pumping here would empty the queue and the
    // cap would not be put to the test.
    ASSERT_TRUE(server.waitFor([](const nlohmann::json& r) { return r["t"] == "flooded"; }, 20s));
    std::this_thread::sleep_for(300ms);  // the flood's tail read and dropped on the I/O thread
    EXPECT_LE(mainThread.size(), static_cast<std::size_t>(SocketIoClient::kMaxPendingPackets));
    mainThread.drain();
    // The lower bound shows that the flood was really received, so the upper bound cannot pass on
    // an empty result.
    EXPECT_GE(userInfos, 1);
    EXPECT_LE(userInfos, SocketIoClient::kMaxPendingPackets);
    client->emit("echo", Json::array({"after"}));  // once the main thread has caught up, all comes through
    EXPECT_TRUE(pumpUntil([&] { return echoes == 1; }));
    EXPECT_EQ(count(SocketIoEvent::Disconnect), 0);
}
