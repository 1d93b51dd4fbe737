// Leaderboard and user-property requests, their replies and the handler tables, on a scripted client.
#include <gtest/gtest.h>

#include "sdk/server/TamberSdkServer.h"
#include "tests/sdk/server/ServerTestSupport.h"

namespace {

using server_test::Json;
using Tamber::ServerLogger;
using Tamber::TamberSdkServer;
namespace msg = com::tamber::sdk::message;

// Sends leaderboard and user requests over an accepted link, plays the server's replies and checks
// who hears them. SetUp sets isInitialized by hand because the SDK's start-up does not run here,
// and without that flag the TamberSdkServer calls answer with null instead of sending. A reply can
// reach the callback given with a request, lasting listeners such as OnLeaderBoard, and the
// handler tables passed to Register. Malformed replies and throwing listeners must leave the link
// and the other handlers working.
class ServerRequestsTest : public server_test::ServerRunTest {
protected:
    void SetUp() override {
        startRun();
        client->serverAcceptsConnection("sock-1");
        engine().get<Tamber::SdkState>().isInitialized = true;
    }
    // Builds the argument list of a leader_board reply with exactly one user, so a test can tell
    // replies apart by that user's id alone.
    static Json board(int id, const char* user) {
        return Json::array(
            {{{"userInfos", Json::array({{{"id", user}, {"rank", 1}, {"properties", {{"lv", "9"}}}}})},
              {"leaderBoardId", id}}});
    }
};

TEST_F(ServerRequestsTest, RequestsSendTheirRecords) {
    // The count becomes a range that starts at 0: 10 goes out as from 0 to 10. A null callback
    // does not stop the request.
    TamberSdkServer::GetTopRank(3, 10, std::vector<std::string>{"name", "lv"}, nullptr);
    // Properties left out are sent as an explicit null, not dropped from the record.
    TamberSdkServer::GetNearbyMyRank(4, 2, 3, std::nullopt, nullptr);
    // This shares the my_rank event with the nearby request and asks for 0 neighbours on each
    // side, hence two my_rank messages below.
    TamberSdkServer::GetMyRank(5, std::nullopt, nullptr);
    TamberSdkServer::GetMyUserInfo(std::vector<std::string>{"lv"}, nullptr);
    TamberSdkServer::UpdateUserInfo(Tamber::ParamList{std::string("level"), 5});
    logger->UpdateProperty(Tamber::ParamList{std::string("odd")});  // odd list: nothing
    logger->FetchRank(6, std::string("u-1"));
    // Reads as scores from 10 inclusive to 20.5 exclusive, offset 0, at most 50 entries. Scores
    // are floating point, so the 10 goes out as 10.0.
    logger->GetRangeBoard(7, 10, true, 20.5, false, 0, 50, std::nullopt);

    // at(0) throws when nothing was sent, so a missing message fails the test instead of reading
    // past the end.
    EXPECT_EQ(sent("leader_board").at(0).dump(),
              R"({"leaderBoardId":3,"from":0,"to":10,"properties":["name","lv"]})");
    const auto ranks = sent("my_rank");
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].dump(), R"({"leaderBoardId":4,"above":2,"below":3,"properties":null})");
    EXPECT_EQ(ranks[1].dump(), R"({"leaderBoardId":5,"above":0,"below":0,"properties":null})");
    EXPECT_EQ(sent("user_info").at(0).dump(), R"({"userId":null,"properties":["lv"]})");
    ASSERT_EQ(sent("update_property").size(), 1u);
    EXPECT_EQ(sent("update_property")[0].dump(), R"({"keyValues":{"level":"5"},"properties":null})");
    EXPECT_EQ(sent("fetch_rank").at(0).dump(), R"({"leaderBoardId":6,"userId":"u-1"})");
    EXPECT_EQ(sent("range_board").at(0).dump(),
              R"({"leaderBoardId":7,"startScore":10.0,"startScoreInclusive":true,"endScore":20.5,)"
              R"("endScoreInclusive":false,"offset":0,"count":50,"properties":null})");
}

TEST_F(ServerRequestsTest, EachCallbackHearsTheReplyToItsOwnRequest) {
    std::vector<std::string> first, second, everyReply;
    auto idOf = [](const msg::SCLeaderBoard* r) { return r ? *r->userInfos->at(0).id : std::string("none"); };
    logger->OnLeaderBoard.AddListener(
        [&](const msg::SCLeaderBoard& r) { everyReply.push_back(*r.userInfos->at(0).id); });
    TamberSdkServer::GetTopRank(1, 5, std::nullopt,
                                [&](const msg::SCLeaderBoard* r) { first.push_back(idOf(r)); });
    // Both requests are identical, so only their order can match them to replies: the first reply
    // goes to the first callback and the second to the second. Each callback is used once, and the
    // third reply reaches only the lasting listener.
    TamberSdkServer::GetTopRank(1, 5, std::nullopt,
                                [&](const msg::SCLeaderBoard* r) { second.push_back(idOf(r)); });
    client->serverEmits("leader_board", board(1, "user-aaaa1111"));
    client->serverEmits("leader_board", board(1, "user-bbbb2222"));
    client->serverEmits("leader_board", board(1, "user-cccc3333"));
    EXPECT_EQ(first, std::vector<std::string>{"user-aaaa1111"});
    EXPECT_EQ(second, std::vector<std::string>{"user-bbbb2222"});
    EXPECT_EQ(everyReply.size(), 3u);
    EXPECT_TRUE(log.contains("ReceiveLeaderBoard: "));
    for (const auto& line : log.lines) EXPECT_EQ(line.find("user-aaaa1111"), std::string::npos) << line;

    // Replies the game never asked for reach the lasting listeners.
    int notices = 0;
    // Adds 1 only if the record has its above user and rankAboveTo is 7, so the count also proves
    // that both fields were read.
    logger->OnRankNotify.AddListener(
        [&](const msg::SCRankNotify& r) { notices += r.above && r.rankAboveTo == 7; });
    client->serverEmits("rank_notify", Json::array({{{"rankAboveTo", 7}, {"above", {{"id", "x"}}}}}));
    EXPECT_EQ(notices, 1);
}

TEST_F(ServerRequestsTest, RequestsBeforeStartUpAnswerAtOnceWithNoRecord) {
    // Undoes what SetUp set while the link stays up, so it is the flag, not the connection, that
    // holds the requests back.
    engine().get<Tamber::SdkState>().isInitialized = false;
    int none = 0;
    // Counts a call with a null record. No reply is scripted, so reaching 3 means the callbacks
    // ran during the requests themselves.
    TamberSdkServer::GetUserInfo(std::string("u"), std::nullopt,
                                 [&](const msg::SCUserInfo* r) { none += !r; });
    TamberSdkServer::GetTopRank(1, 5, std::nullopt, [&](const msg::SCLeaderBoard* r) { none += !r; });
    TamberSdkServer::GetMyRank(1, std::nullopt, [&](const msg::SCMyRank* r) { none += !r; });
    TamberSdkServer::UpdateUserInfo(Tamber::ParamList{std::string("a"), 1});
    EXPECT_EQ(none, 3);
    EXPECT_TRUE(client->emitted.size() == sent("init_session").size());  // nothing else went out
}

TEST_F(ServerRequestsTest, RepliesThatDoNotReadAsTheirRecordAreLoggedAndDropped) {
    int heard = 0;
    logger->OnUserInfo.AddListener([&](const msg::SCUserInfo&) { ++heard; });
    // Four ways to be unreadable: no argument at all, text in place of an object, a field of the
    // wrong type (rank as text), and null.
    const Json bad[] = {Json::array(), Json::array({"text"}),
                        Json::array({{{"userInfo", {{"rank", "first"}}}}}), Json::array({nullptr})};
    for (const auto& args : bad) client->serverEmits("user_info", args);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.contains("ServerLogger.ReceiveUserInfo: \"user_info\" does not read as"));
    EXPECT_TRUE(log.contains("came without its record"));

    // A throwing listener costs only its own event.
    logger->OnUserInfo.AddListener(
        [](const msg::SCUserInfo&) { throw std::runtime_error("listener broke"); });
    client->serverEmits("user_info", Json::array({{{"userId", "u"}}}));
    EXPECT_TRUE(log.contains("handler failed (listener broke)"));
    client->serverEmits("user_info", Json::array({{{"userId", "u"}}}));
    // Both good replies reached the counting listener, which was added before the throwing one. A
    // throw therefore does not take the handler off for the next reply.
    EXPECT_EQ(heard, 2);
    EXPECT_TRUE(logger->IsConnected());
}

TEST_F(ServerRequestsTest, RegisterWiresATableOnceAndUnRegisterRemovesIt) {
    // The handlers capture this, and the client outlives the test body, so the watcher has to be
    // unregistered before it goes out of scope.
    struct Watcher : Tamber::ISocketHandlers {
        std::vector<Tamber::ConnectionEvents> seen;
        std::vector<std::string> updates;
        void socketHandlers(Tamber::SocketHandlerTable& table) override {
            table.connectionMethod("OnConnection", [this](Tamber::ConnectionEvents e) { seen.push_back(e); });
            table.method<msg::SCUpdateRank>("OnUpdateRank",
                                            [this](const msg::SCUpdateRank& r) { updates.push_back(*r.id); });
            table.method<msg::SCUpdateRank>("OnUpdateRank", [](const msg::SCUpdateRank&) {});  // listed twice
        }
    } watcher;
    const std::size_t before = client->handlerCount();
    logger->Register(&watcher);
    logger->Register(&watcher);
    logger->Register(logger);  // already registered by the set-up
    // The four handlers come from one pass over the watcher's table: registering it again adds
    // none, and neither does registering the logger.
    EXPECT_EQ(client->handlerCount(), before + 4);
    EXPECT_TRUE(log.contains("handler method OnUpdateRank listed twice"));

    client->serverEmits("update_rank", Json::array({{{"id", "u-1"}, {"rank", 3}, {"total", 90}}}));
    client->dropLink();
    client->reconnect("sock-2");
    using E = Tamber::ConnectionEvents;
    // The watcher was registered after sock-1 connected and is not told of that link, so its first
    // event is the drop.
    EXPECT_EQ(watcher.seen, (std::vector<E>{E::Disconnected, E::Connected}));
    EXPECT_EQ(watcher.updates, std::vector<std::string>{"u-1"});

    logger->UnRegister(&watcher);
    EXPECT_EQ(client->handlerCount(), before);
    // Send finds the event name from the type of the value; an int has none, so it is logged and
    // not thrown as an error.
    logger->Send(42);  // a value with no event name
    EXPECT_TRUE(log.contains("Emit unknown event: int"));
}

}  // namespace
