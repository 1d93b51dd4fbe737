// The typed readers of a user record's text properties.
#include <gtest/gtest.h>

#include "sdk/server/SCGameSession.h"
#include "sdk/server/UserInfo.h"

namespace {

namespace msg = com::tamber::sdk::message;

// Reads text properties as typed values and checks that the caller's default comes back when the
// key is absent, the text does not fit the type or the record has no properties. It also checks
// that a stored record is either read back or dropped as a whole.
TEST(UserInfo, ReadersParseTheTextOrFallBackToTheDefault) {
    msg::UserInfo info;
    info.properties = msg::TextMap{{"level", "12"},  {"ratio", "0.25"}, {"vip", "True"},
                                   {"name", "Ana"},  {"word", "many"},  {"session", R"({"id":"s-9"})"},
                                   {"list", "[1,2]"}};
    EXPECT_EQ(info.GetIntProperty("level", -1), 12);
    EXPECT_EQ(info.GetIntProperty("word", -1), -1);  // not a number
    // "0.25" is not cut down to 0: the text has to be a whole number.
    EXPECT_EQ(info.GetIntProperty("ratio", -1), -1);
    EXPECT_EQ(info.GetIntProperty("missing", -1), -1);
    EXPECT_FLOAT_EQ(info.GetFloatProperty("ratio", 9), 0.25f);
    EXPECT_DOUBLE_EQ(info.GetDoubleProperty("level", 9), 12.0);
    EXPECT_DOUBLE_EQ(info.GetDoubleProperty("name", 9), 9.0);
    EXPECT_TRUE(info.GetBooleanProperty("vip", false));
    EXPECT_TRUE(info.GetBooleanProperty("level", true));  // not true/false
    EXPECT_EQ(info.GetProperty("name", "?"), "Ana");
    EXPECT_EQ(info.GetProperty("missing", "?"), "?");

    // Objects and lists are kept as JSON text inside the property and parsed on reading.
    EXPECT_EQ(info.GetObjectProperty<msg::SCGameSession>("session", {}).id, "s-9");
    EXPECT_EQ(info.GetObjectProperty<std::vector<int>>("list", {}), (std::vector<int>{1, 2}));
    EXPECT_EQ(info.GetObjectProperty<std::vector<int>>("name", {7}), (std::vector<int>{7}));  // not JSON
    // The text is valid JSON here, but an object cannot be read as an int.
    EXPECT_EQ(info.GetObjectProperty<int>("session", 3), 3);                                  // not an int

    info.properties.reset();  // a server record without properties
    EXPECT_EQ(info.GetIntProperty("level", -1), -1);
}

TEST(UserInfo, StoredRecordReadsBackOrIsDropped) {
    using msg::Json;
    EXPECT_FALSE(msg::UserInfo::fromStored(std::nullopt));
    const auto info = msg::UserInfo::fromStored(Json::parse(R"({"id":"u","rank":2,"properties":{"a":"1"}})"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetIntProperty("a", 0), 1);
    // One field of the wrong type loses the whole record, not just its rank.
    EXPECT_FALSE(msg::UserInfo::fromStored(Json::parse(R"({"rank":"x"})")));
}

}  // namespace
