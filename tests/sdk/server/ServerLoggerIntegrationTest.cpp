// The session against the npm socket.io test server (tests/sio-server) on a loopback port: what
// reaches the server, replies handled on the main thread, a restarted server, an absent one, and
// frames that are not protocol.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/socketio/SocketIoClient.h"
#include "sdk/server/TamberSdkServer.h"
#include "tests/platform/socketio/SioTestServer.h"
#include "tests/sdk/server/ServerTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Tamber::TamberSdkServer;
using Tamber::Core::Pref::RemotePref;
using testing_support::SioTestServer;
namespace msg = com::tamber::sdk::message;
using server_test::Json;

// Nothing is started by the fixture itself: each test starts the server if it needs one and then
// calls startSession, so the case without a server can share the same helpers.
class ServerLoggerIntegration : public server_test::ServerRunTest {
protected:
    void SetUp() override {
        if (const auto why = SioTestServer::unavailableReason(); !why.empty()) GTEST_SKIP() << why;
    }
    void TearDown() override { server.stop(); }

    // A run whose logger talks to the real client at address (the test server by default).
    void startSession(std::string address = {}) {
        startRun();  // on the scripted client; replaced below before anything is sent
        // The scripted logger is destroyed and a frame is run before the settings change, so that
        // the only logger left is the one created below with the real client.
        engine::Object::destroy(logger->gameObject());
        frames(1);
        auto& settings = engine().get<Tamber::ServerSettings>();
        settings.addressOverride = address.empty() ? server.address() : address;
        // Runs later, when the new logger starts and asks for its client. Handing over the
        // engine's main thread is what lets replies from the network be handled there.
        settings.clientFactory = [this] {
            platform::SocketIoClient::Settings s;
            s.backoff.min = 100ms;  // quick retries keep the restart test short
            s.backoff.max = 400ms;
            s.openTimeout = 3s;
            return std::make_unique<platform::SocketIoClient>(engine().mainThread(), s);
        };
        logger = engine::GameObject::create("ServerLogger")->addComponent<Tamber::ServerLogger>();
        // These are set before the next frame because start() runs in a frame and the session
        // announces itself with them.
        logger->appId = 12;
        logger->appVersion = 7;
        engine().get<Tamber::SdkState>().isInitialized = true;
    }
    // Frames of real time until pred holds.
    bool pumpUntil(const std::function<bool()>& pred, std::chrono::milliseconds timeout = 5s) {
        // The limit is measured in real time, not engine time, because the server and the network
        // do not follow the engine's frames.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            frames(1);
            if (pred()) return true;
            std::this_thread::sleep_for(5ms);
        }
        // One last look, for a condition that became true during the final sleep.
        return pred();
    }
    std::optional<nlohmann::json> serverGot(const std::string& name, std::chrono::milliseconds timeout = 5s) {
        std::optional<nlohmann::json> found;
        pumpUntil(
            [&] {
                // The comma expression stores the record and returns true, which ends the pumping.
                // The result is the earliest event of that name, so use serverCount to see whether
                // another has followed.
                for (const auto& r : server.records())
                    if (r["t"] == "event" && r["name"] == name) return found = r, true;
                return false;
            },
            timeout);
        return found;
    }
    int serverCount(const std::string& name) const {
        int n = 0;
        for (const auto& r : server.records()) n += r["t"] == "event" && r["name"] == name;
        return n;
    }

    SioTestServer server;
    // Taken while the fixture is built, on the thread that also runs the test body and its frames.
    const std::thread::id testThread = std::this_thread::get_id();
};

TEST_F(ServerLoggerIntegration, PlaySessionShowsAsInitSessionLogAndGameSessions) {
    ASSERT_TRUE(server.start());
    startSession();
    const auto init = serverGot("init_session");
    ASSERT_TRUE(init);
    std::vector<std::string> members;
    // The raw text is parsed again because the order of the members is checked, and the default
    // nlohmann::json of the server records sorts its keys.
    const Json sentArgs = Json::parse((*init)["raw"].get<std::string>());
    for (const auto& [k, v] : sentArgs.at(0).items()) members.push_back(k);
    EXPECT_EQ(members, (std::vector<std::string>{"accessToken", "platform", "version", "timeZone", "advertId",
                                                 "remoteConfigId", "launchCount", "packageName", "appId",
                                                 "properties"}));
    ASSERT_TRUE(pumpUntil([] { return RemotePref::Instance().AccessToken.has_value(); }));
    // rfind with position 0 can match only at the start, so this is a test for the prefix.
    EXPECT_EQ(RemotePref::Instance().AccessToken->rfind("token-", 0), 0u);

    logger->Log("level_start", Tamber::ParamList{std::string("picture"), std::string("Animal_1_1"),
                                                 std::string("cells"), 240});
    const auto logged = serverGot("log");
    ASSERT_TRUE(logged);
    EXPECT_EQ((*logged)["raw"], R"([{"picture":"Animal_1_1","cells":"240","event":"level_start"}])");

    for (int i = 0; i < 2; ++i) {
        frames(20);
        engine().setApplicationPause(true);
        frames(1);
        engine().setApplicationPause(false);
        ASSERT_TRUE(pumpUntil([&] { return serverCount("game_session") == i + 1; }));
        // Waits for the reply to the first report, so that the second report can carry its id. In
        // the second round an id is already there and this passes at once.
        ASSERT_TRUE(pumpUntil([&] { return logger->sessionId().has_value(); }));
    }
    std::vector<nlohmann::json> games;
    for (const auto& r : server.records())
        if (r["t"] == "event" && r["name"] == "game_session") games.push_back(r["args"][0]);
    ASSERT_EQ(games.size(), 2u);
    // Each report gives the time of the whole run so far, not the time since the last one, so the
    // second value must be larger.
    EXPECT_LT(games[0]["sessionTime"].get<double>(), games[1]["sessionTime"].get<double>());
    EXPECT_TRUE(games[0]["sessionId"].is_null());
    EXPECT_EQ(games[1]["sessionId"].get<std::string>().rfind("session-", 0), 0u);
}

TEST_F(ServerLoggerIntegration, LeaderboardAndUserInfoRepliesReachTheirCallbacksOnTheMainThread) {
    ASSERT_TRUE(server.start());
    startSession();
    ASSERT_TRUE(pumpUntil([&] { return logger->IsConnected(); }));
    std::optional<msg::SCLeaderBoard> top;
    std::optional<msg::SCUserInfo> me;
    bool offMain = false;
    // The flag is only ever raised, so a single callback on a wrong thread is remembered whatever
    // the later ones do.
    auto onMain = [&] { offMain |= std::this_thread::get_id() != testThread; };
    // Both requests are open at the same time, so each reply must find its own callback. The
    // record is copied because the callback gets only a pointer, which may be null.
    TamberSdkServer::GetTopRank(3, 10, std::vector<std::string>{"level"}, [&](const msg::SCLeaderBoard* r) {
        onMain();
        if (r) top = *r;
    });
    TamberSdkServer::GetMyUserInfo(std::nullopt, [&](const msg::SCUserInfo* r) {
        onMain();
        if (r) me = *r;
    });
    ASSERT_TRUE(pumpUntil([&] { return top && me; }));
    EXPECT_FALSE(offMain);
    EXPECT_EQ(top->leaderBoardId, 3);
    ASSERT_EQ(top->userInfos->size(), 2u);
    EXPECT_EQ(top->userInfos->at(0).GetIntProperty("level", 0), 5);
    EXPECT_EQ(me->userInfo->id, "user-1");
    const auto request = serverGot("leader_board");
    ASSERT_TRUE(request);
    // The count of 10 is sent as the range from 0 to 10, and the board number 3 comes first.
    EXPECT_EQ((*request)["raw"], R"([{"leaderBoardId":3,"from":0,"to":10,"properties":["level"]}])");
}

TEST_F(ServerLoggerIntegration, ServerRestartedMidSessionGetsOneNewInitSessionWithTheOldSocketId) {
    ASSERT_TRUE(server.start());
    startSession();
    ASSERT_TRUE(pumpUntil([&] { return logger->IsConnected(); }));
    // Read before the server goes down, since the new connection gets another id. The port is kept
    // too, because the client goes on trying the same address.
    const std::string firstId = logger->socketManager()->socketId();
    const int port = server.port();
    server.kill();
    // The loss must be noticed first; otherwise the final wait for a connection could be met by
    // the old one.
    ASSERT_TRUE(pumpUntil([&] { return !logger->IsConnected(); }));
    ASSERT_TRUE(server.start({}, port));
    ASSERT_TRUE(serverGot("init_session", 10s));
    const auto records = server.records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front()["t"], "connection");
    EXPECT_EQ(records.front()["query"]["session"], firstId);
    EXPECT_TRUE(pumpUntil([&] { return logger->IsConnected(); }));
    // One init_session for the new connection, so the server issues one token.
    pumpUntil([] { return false; }, 300ms);
    // The pump above has a condition that never holds, so it runs its full 300 ms and gives a
    // second announcement time to arrive before the count.
    EXPECT_EQ(serverCount("init_session"), 1);
}

// Binds to port 0, which makes the system choose a free port, then reads the number back and
// closes the socket. Nothing listens there, so a connection attempt finds no server.
int unusedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(ServerLoggerIntegration, WithNoServerTheFramesRunOnAndNothingFails) {
    for (const std::string& address :
         {"http://127.0.0.1:" + std::to_string(unusedLoopbackPort()) + "/socket.io/",
          std::string("not a url")}) {
        SCOPED_TRACE(address);
        startSession(address);
        auto slowest = std::chrono::nanoseconds(0);
        for (int i = 0; i < 120; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            frames(1);
            // Twelve events are logged while there is no connection, and the pause at frame 60
            // adds a session report; neither may throw or block.
            if (i % 10 == 0) logger->Log("tick", Tamber::ParamList{std::string("i"), i});
            if (i == 60) engine().setApplicationPause(true);
            slowest = std::max(slowest, std::chrono::steady_clock::now() - t0);
            // The sleep comes after the measurement, so it gives the connection attempts real time
            // without counting as a slow frame.
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_FALSE(logger->IsConnected());
        // Generous for loaded CI machines and sanitizer builds; a frame that waited for the network would
        // sit out a connect attempt or a reconnect delay, seconds rather than tenths.
        EXPECT_LT(slowest, 1000ms) << "a frame waited for the network";
    }
}

TEST_F(ServerLoggerIntegration, FramesThatAreNotProtocolAndUnreadableRepliesAreSurvived) {
    ASSERT_TRUE(server.start());
    startSession();
    ASSERT_TRUE(pumpUntil([&] { return logger->IsConnected(); }));
    // These events are orders to the test server, telling it to send something bad back over the
    // live connection.
    logger->Send("garbage", nullptr);
    logger->Send("push", "leader_board");  // a reply with no record
    logger->Send("push", "user_info");
    ASSERT_TRUE(pumpUntil([&] { return log.contains("\"user_info\" came without its record"); }));
    std::optional<msg::SCLeaderBoard> top;
    TamberSdkServer::GetTopRank(1, 2, std::nullopt, [&](const msg::SCLeaderBoard* r) {
        if (r) top = *r;
    });
    // After the bad input, an ordinary request must still get its answer on the same session.
    EXPECT_TRUE(pumpUntil([&] { return top.has_value(); }));
    EXPECT_TRUE(logger->IsConnected());
}

}  // namespace
