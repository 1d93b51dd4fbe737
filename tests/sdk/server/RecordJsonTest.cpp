// Message records on the wire: member order and nulls when written, strict types when read.
#include <gtest/gtest.h>

#include "sdk/server/CSGameSession.h"
#include "sdk/server/CSInitSession.h"
#include "sdk/server/CSRangeBoard.h"
#include "sdk/server/JsonEncoder.h"
#include "sdk/server/SCInitSession.h"
#include "sdk/server/SCRankNotify.h"
#include "sdk/server/SCUserInfo.h"

namespace {

namespace msg = com::tamber::sdk::message;
using msg::Json;

// The checks compare the written text, so a change in member order fails them just as a wrong
// value does. Optional members left unset become null, while plain ones are written with their
// defaults, such as platform 4 and remoteConfigId 0.
TEST(RecordJson, RequestsWriteEveryMemberInOrderWithAbsentValuesAsNull) {
    msg::CSInitSession init;
    init.version = 7;
    init.launchCount = 2;
    init.appId = 12;
    init.properties = std::vector<std::string>{"level"};
    EXPECT_EQ(msg::toJson(init).dump(),
              R"({"accessToken":null,"platform":4,"version":7,"timeZone":null,"advertId":null,)"
              R"("remoteConfigId":0,"launchCount":2,"packageName":null,"appId":12,"properties":["level"]})");

    // Widening 0.1f to double and printing that would give 0.10000000149011612, not the 0.1
    // expected here. The values are given in member order.
    msg::CSGameSession game{0.1f, 3, std::nullopt, std::vector<std::int32_t>{4, 5}};
    // A float goes out by its shortest text, as the reference encoder writes it.
    EXPECT_EQ(msg::toJson(game).dump(),
              R"({"sessionTime":0.1,"launchCount":3,"sessionId":null,"actions":[4,5]})");

    msg::CSRangeBoard range{2, 1.5, true, 9.25, false, 10, 20, std::nullopt};
    EXPECT_EQ(msg::toJson(range).dump(),
              R"({"leaderBoardId":2,"startScore":1.5,"startScoreInclusive":true,"endScore":9.25,)"
              R"("endScoreInclusive":false,"offset":10,"count":20,"properties":null})");
}

TEST(RecordJson, RepliesReadNestedRecordsAndKeepDefaultsForMissingMembers) {
    // The unknown member "extra" is ignored and does not make the reply invalid.
    const auto reply = msg::fromJson<msg::SCInitSession>(Json::parse(
        R"({"accessToken":"abc","userInfo":{"id":"u1","rank":3,"country":"NZ","properties":{"b":"1","a":"2"}},"extra":1})"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->accessToken, "abc");
    ASSERT_TRUE(reply->userInfo);
    EXPECT_EQ(reply->userInfo->rank, 3);
    // Property order survives a round trip.
    EXPECT_EQ(msg::toJson(*reply->userInfo).dump(),
              R"({"id":"u1","rank":3,"country":"NZ","properties":{"b":"1","a":"2"}})");

    // 5,000,000,000 is above 2^32 = 4,294,967,296, so a 32-bit read would lose the upper part. The
    // members left out keep their defaults: no record for below, 0 for the board id.
    const auto empty = msg::fromJson<msg::SCRankNotify>(Json::parse(R"({"rankBelowFrom":5000000000})"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->rankBelowFrom, 5000000000);  // 64-bit member
    EXPECT_FALSE(empty->below);
    EXPECT_EQ(empty->leaderBoardId, 0);
}

TEST(RecordJson, RepliesOfTheWrongShapeAreRejectedWithTheMemberNamed) {
    // The reason names the path from the outer member to the inner one. 4294967296 is 2^32 and
    // would wrap to 0 in 32 bits, so it is refused, not cut down. A plain number has no absent
    // value, so null is refused for rank.
    const struct {
        const char* json;
        const char* why;
    } cases[] = {
        {R"("text")", "expected an object"},
        {R"([1])", "expected an object"},
        {R"({"userInfo":{"rank":"high"}})",
         "member \"userInfo\": member \"rank\": expected a 32-bit integer"},
        {R"({"userInfo":{"rank":1.5}})", "member \"rank\""},
        {R"({"userInfo":{"rank":4294967296}})", "member \"rank\""},
        {R"({"userInfo":{"rank":null}})", "member \"rank\""},
        {R"({"userInfo":{"properties":{"a":5}}})", "member \"properties\": member \"a\": expected a text"},
        {R"({"userInfo":{"properties":[]}})", "member \"properties\""},
        {R"({"userInfo":5})", "member \"userInfo\""},
        {R"({"userId":false})", "member \"userId\": expected a text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string why;
        EXPECT_FALSE(msg::fromJson<msg::SCUserInfo>(Json::parse(c.json), &why));
        // Only part of the message has to match, which lets some cases give just the member's
        // name.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // Null is the absent value of texts, arrays and records.
    EXPECT_TRUE(msg::fromJson<msg::SCUserInfo>(Json::parse(R"({"userInfo":null,"userId":null})")));
}

TEST(RecordJson, EncoderWritesBrokenTextWithReplacementsAndDecodesOnlyLists) {
    // The byte 0xFF never occurs in UTF-8 and is written as U+FFFD, the bytes EF BF BD. "b" is a
    // separate literal because a hex escape would otherwise take it in as another digit.
    const Json list = Json::array({std::string("a\xff") + "b"});
    EXPECT_EQ(Tamber::JsonEncoder::Encode(list),
              "[\"a\xEF\xBF\xBD"
              "b\"]");
    EXPECT_TRUE(Tamber::JsonEncoder::Decode(R"(["x",{"a":1}])"));
    // Valid JSON is not enough: the outermost value has to be a list. Text that breaks off is
    // refused as well.
    EXPECT_FALSE(Tamber::JsonEncoder::Decode(R"({"a":1})"));
    EXPECT_FALSE(Tamber::JsonEncoder::Decode("[1,"));
}

}  // namespace
