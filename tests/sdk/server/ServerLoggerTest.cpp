// The session on a scripted client: init_session on every connect and reconnection, the stored
// reply, game_session on pause and focus loss, the "log" messages and version codes.
#include <gtest/gtest.h>

#include "engine/io/ApplicationInfo.h"
#include "sdk/TamberLogger.h"
#include "sdk/server/UserInfo.h"
#include "tests/sdk/server/ServerTestSupport.h"

namespace {

using server_test::Json;
using Tamber::ServerLogger;
using Tamber::Core::Pref::RemotePref;

// Each test begins with a run on the scripted client. Calling startRun again inside a test stands
// for the next launch: logger and client are new, while the stored RemotePref record carries over.
class ServerLoggerTest : public server_test::ServerRunTest {
protected:
    void SetUp() override { startRun(); }
    // Returns the names in the order in which the record holds them, so the tests fix the order of
    // the members as well as their presence.
    static std::vector<std::string> keys(const Json& j) {
        std::vector<std::string> out;
        for (const auto& [k, v] : j.items()) out.push_back(k);
        return out;
    }
};

TEST_F(ServerLoggerTest, ConnectsOnceAndAnnouncesItselfWithTheInitSessionRecord) {
    logger->Connect();
    // The run had already opened the connection, so the extra Connect must not open a second one.
    // Opening is not yet being connected, which waits for the server to accept.
    EXPECT_EQ(client->openCalls, 1);
    EXPECT_FALSE(logger->IsConnected());

    client->serverAcceptsConnection("sock-1");
    EXPECT_TRUE(logger->IsConnected());
    const auto init = sent("init_session");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(keys(init[0]), (std::vector<std::string>{"accessToken", "platform", "version", "timeZone",
                                                       "advertId", "remoteConfigId", "launchCount",
                                                       "packageName", "appId", "properties"}));
    EXPECT_TRUE(init[0]["accessToken"].is_null());  // first run
    EXPECT_EQ(init[0]["platform"], 4);
    EXPECT_EQ(init[0]["version"], 7);
    EXPECT_TRUE(init[0]["timeZone"].is_string());
    EXPECT_EQ(init[0]["advertId"], "fake-device");
    EXPECT_EQ(init[0]["launchCount"], 1);
    EXPECT_EQ(init[0]["packageName"], "com.hueworks.game");
    EXPECT_EQ(init[0]["appId"], 12);
    EXPECT_TRUE(init[0]["properties"].is_null());
}

TEST_F(ServerLoggerTest, ReconnectionCarriesThePreviousSocketIdAndAnnouncesOnce) {
    client->serverAcceptsConnection("sock-1");
    client->dropLink();
    EXPECT_FALSE(logger->IsConnected());
    client->reconnect("sock-2");
    EXPECT_TRUE(logger->IsConnected());
    const auto& query = client->handshakes.back();
    // The old id travels in the query of the new handshake, as the pair session=sock-1, so the
    // server can link the two connections.
    EXPECT_NE(std::find(query.begin(), query.end(), std::pair<std::string, std::string>("session", "sock-1")),
              query.end());
    // One announcement per connection: the reconnect event does not add a second one (and a second token).
    EXPECT_EQ(sent("init_session").size(), 2u);
}

TEST_F(ServerLoggerTest, InitSessionReplyIsStoredLoggedMaskedAndSentByTheNextRun) {
    client->serverAcceptsConnection("sock-1");
    const std::string token = "tok-5e1f-88a0-secret";
    // An event carries a list of arguments, and the record is the first of them, hence the array
    // around it.
    client->serverEmits("init_session", Json::array({{{"accessToken", token},
                                                      {"userInfo",
                                                       {{"id", "user-12345678"},
                                                        {"rank", 4},
                                                        {"country", "NZ"},
                                                        {"properties", {{"level", "31"}}}}}}}));
    EXPECT_EQ(RemotePref::Instance().AccessToken, token);
    const auto stored = com::tamber::sdk::message::UserInfo::fromStored(RemotePref::Instance().UserInfo);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetIntProperty("level", 0), 31);
    EXPECT_TRUE(log.contains("OnInitSession: "));
    // The masked form keeps the first four characters of the token and puts an ellipsis in place
    // of the rest.
    EXPECT_TRUE(log.contains("tok-\u2026"));
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find("user-12345678"), std::string::npos) << line;
        // The quotes are part of the search, so a 31 inside some other number in the log does not
        // count as a leak of the property.
        EXPECT_EQ(line.find("\"31\""), std::string::npos) << line;
    }

    // A second launch: the token now comes from the stored record, and the launch count goes from
    // 1 to 2.
    startRun();
    client->serverAcceptsConnection("sock-9");
    const auto init = sent("init_session");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["accessToken"], token);
    EXPECT_EQ(init[0]["launchCount"], 2);
}

TEST_F(ServerLoggerTest, ALaunchCountAtTheIntLimitStaysThere) {
    RemotePref::Instance().LaunchCount = INT32_MAX;  // as an edited record may hold
    // Saved because the next run takes its count from the stored record. Adding one to INT32_MAX
    // would overflow, so the count has to stay where it is.
    RemotePref::Save();
    startRun();
    client->serverAcceptsConnection("sock-1");
    const auto init = sent("init_session");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["launchCount"], INT32_MAX);
}

TEST_F(ServerLoggerTest, EveryPauseAndFocusLossReportsTheWholeRun) {
    client->serverAcceptsConnection("sock-1");
    const std::int32_t first[] = {1, 2};
    logger->AddGameSession(first);
    frames(30);
    engine().setApplicationPause(true);
    frames(1);
    engine().setApplicationPause(false);
    const std::int32_t second[] = {3};
    logger->AddGameSession(second);
    logger->AddGameSession({});  // absent: nothing added
    frames(30);
    engine().setApplicationPause(true);
    frames(1);

    auto games = sent("game_session");
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(keys(games[0]),
              (std::vector<std::string>{"sessionTime", "launchCount", "sessionId", "actions"}));
    // The pause is reported in the frame that follows it, so the first report covers 30 + 1 = 31
    // frames of 1/60 s. The second adds another 30 + 1 and gives 62, as the time is not reset.
    EXPECT_NEAR(games[0]["sessionTime"].get<double>(), 31.0 / 60, 1e-3);
    EXPECT_NEAR(games[1]["sessionTime"].get<double>(), 62.0 / 60, 1e-3);
    EXPECT_EQ(games[0]["actions"].dump(), "[1,2]");
    // Reporting does not empty the list of actions: the 3 is added to the 1 and 2 that were
    // already sent.
    EXPECT_EQ(games[1]["actions"].dump(), "[1,2,3]");
    // The scripted server has not answered any report yet, so there is no id to send.
    EXPECT_TRUE(games[1]["sessionId"].is_null());

    // The reply's id goes with the next report; losing focus and pausing report once each.
    client->serverEmits("game_session", Json::array({{{"id", "session-7"}}}));
    EXPECT_TRUE(log.contains("ServerLogger: OnGameSession, sessionId=session-7"));
    // The run has to be resumed first so that the pause below is a change. Focus loss and pause
    // then fall in the same frame and still give two reports, 2 + 2 = 4 in all.
    engine().setApplicationPause(false);
    engine().setApplicationFocus(false);
    engine().setApplicationPause(true);
    frames(1);
    games = sent("game_session");
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(games[2]["sessionId"], "session-7");
    EXPECT_EQ(games[3]["sessionId"], "session-7");
}

TEST_F(ServerLoggerTest, GameSessionReplySendsTheHeldEventsOnce) {
    client->serverAcceptsConnection("sock-1");
    logger->listEventLogOffline.emplace_back("level_end", Tamber::ParamList{std::string("level"), 3});
    const Json reply = Json::array({{{"id", "s-1"}}});
    client->serverEmits("game_session", reply);
    // The first reply sends the held event and empties the list, so the same reply a second time
    // finds nothing left to send.
    client->serverEmits("game_session", reply);
    const auto logs = sent("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].dump(), R"({"level":"3","event":"level_end"})");
    EXPECT_TRUE(logger->listEventLogOffline.empty());
}

TEST_F(ServerLoggerTest, LogEventsGoOutAsTextPairsThenTheEventName) {
    client->serverAcceptsConnection("sock-1");
    using Tamber::ParamList;
    logger->Log("level_start",
                ParamList{std::string("b"), 1, std::string("a"), 2.5, std::string("ok"), true});
    logger->LogAdRevenue("mediation", 0.25, "USD", ParamList{std::string("unit"), std::string("banner")});
    logger->LogIAP("pack_1", 1.99, "EUR", "", {});
    const struct {
        const char* name;
        ParamList list;
        // The text expected in the log, or null where the test makes no claim about the log.
        const char* logged;
    } refused[] = {
        {"twice", ParamList{std::string("k"), 1, std::string("k"), 2}, "repeats the key \"k\""},
        {"reserved", ParamList{std::string("event"), 1}, "uses the reserved key \"event\""},
        {"odd", ParamList{std::string("k")}, nullptr},
        {"empty", ParamList{}, nullptr},
    };
    for (const auto& r : refused) {
        logger->Log(r.name, r.list);
        if (r.logged) {
            EXPECT_TRUE(log.contains(r.logged)) << r.name;
        }
    }

    const auto logs = sent("log");
    // Only the three calls before the loop were sent. A repeated key, the reserved key, an odd
    // list and an empty list each keep the event back.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].dump(), R"({"b":"1","a":"2.5","ok":"True","event":"level_start"})");
    EXPECT_EQ(
        logs[1].dump(),
        R"({"source":"mediation","revenue":"0.25","currency":"USD","unit":"banner","event":"ad_revenue"})");
    // The caller's list was empty here, but the purchase adds four pairs of its own, so the event
    // still goes out, with an empty receipt kept as empty text.
    EXPECT_EQ(
        logs[2].dump(),
        R"({"product_id":"pack_1","receipt":"","revenue":"1.99","currency":"EUR","event":"in_app_purchase"})");
}

TEST_F(ServerLoggerTest, JoinsTheAnalyticsFanOut) {
    // The fan-out must exist before the logger starts. The fixture's logger started without one,
    // so a second logger is created below to join it.
    auto* fanOut = engine::GameObject::create("TamberLogger")->addComponent<Tamber::TamberLogger>();
    logger = engine::GameObject::create("OtherServerLogger")->addComponent<ServerLogger>();
    frames(1);  // its start() joins the fan-out and makes its own client
    // By now client is the one made for the second logger, so sent() shows what that logger emits.
    client->serverAcceptsConnection("sock-1");
    fanOut->Log("play", Tamber::ParamList{std::string("state"), std::string("WIN")});
    const auto logs = sent("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].dump(), R"({"state":"WIN","event":"play"})");
}

TEST_F(ServerLoggerTest, QuittingClosesTheConnectionWhenTheObjectGoes) {
    // Counts explicit calls of close() in a variable of the test, so the number can still be read
    // after the client itself is gone.
    struct CountingClient : platform::FakeSocketIoClient {
        explicit CountingClient(int& n) : closes(n) {}
        void close() override { ++closes, FakeSocketIoClient::close(); }
        int& closes;
    };
    int closes = 0;
    // Set before the two loggers are created, since each asks for its client when it starts in the
    // next frame. The fixture's own logger already has its client and cannot add to the count.
    engine().get<Tamber::ServerSettings>().clientFactory = [&closes] {
        return std::make_unique<CountingClient>(closes);
    };
    auto* quitting = engine::GameObject::create("Quitting")->addComponent<ServerLogger>();
    auto* staying = engine::GameObject::create("Staying")->addComponent<ServerLogger>();
    frames(1);
    engine::Object::destroy(staying->gameObject());
    frames(1);
    EXPECT_EQ(closes, 0);  // destroyed without quitting: no explicit close
    // The order matters: quitting has to be known before the object is destroyed, because only
    // then does its removal close the connection.
    engine().quit();
    engine::Object::destroy(quitting->gameObject());
    frames(1);
    EXPECT_EQ(closes, 1);
}

TEST(ServerLoggerVersion, VersionCodeIsTheMinorPartWithTheAbTestGroup) {
    // The code is the number after "1.", and a test group turns it into number * 1000 + group: 7
    // with group 2 gives 7002. Group 0 is a real group and gives 7000, while -1 means none. The
    // last case would be 3,000,000,005, beyond a 32-bit int, and must fail like a malformed
    // version.
    const struct {
        const char* version;
        std::int32_t abTestId;
        std::optional<std::int32_t> code;
    } cases[] = {
        {"1.7", -1, 7},
        {"1.12", -1, 12},
        {"1.7", 2, 7002},
        {"1.7", 0, 7000},
        {"2.1", -1, std::nullopt},
        {"1.2.3", -1, std::nullopt},
        {"1", -1, std::nullopt},
        {"1.x", -1, std::nullopt},
        {"", -1, std::nullopt},
        {"0.1.0", -1, std::nullopt},
        {"1.3000000", 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        if (c.code) {
            EXPECT_EQ(ServerLogger::GetAppVersion(c.version, c.abTestId), *c.code);
        } else {
            try {
                ServerLogger::GetAppVersion(c.version, c.abTestId);
                // Records the failure without leaving the function, so the remaining versions are
                // still tried.
                ADD_FAILURE() << "no failure";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), ServerLogger::kVersionMessage);
            }
        }
    }
}

TEST_F(ServerLoggerTest, InitTakesTheAppIdAndVersionCodeOrFails) {
    Tamber::TamberConfig config = Tamber::TamberConfig::CONFIG();
    config.tamberAppId = 31;
    Tamber::TamberConfig::setCONFIG(config);
    engine().get<engine::ApplicationInfo>().version = "1.9";
    ServerLogger::Init();
    EXPECT_TRUE(log.contains("Init ServerLogger"));
    // Init writes to the logger already in the scene: the id comes from the configuration, and
    // "1.9" gives the code 9.
    EXPECT_EQ(logger->appId, 31);
    EXPECT_EQ(logger->appVersion, 9);
    // Three parts, and a first part other than 1, do not form a version code, so Init passes the
    // failure on to its caller.
    engine().get<engine::ApplicationInfo>().version = "0.1.0";
    EXPECT_THROW(ServerLogger::Init(), std::runtime_error);
}

}  // namespace
