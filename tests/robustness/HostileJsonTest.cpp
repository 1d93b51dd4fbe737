// Every JSON reader refuses documents nested far too deep or too large, with a log line and its sound
// default, instead of recursing until the stack runs out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/BoundedJson.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Prefs.h"
#include "framework/EncryptUtils.h"
#include "framework/RemotePref.h"
#include "platform/analytics/RemoteValuesJson.h"
#include "platform/socketio/EngineIoPacket.h"
#include "platform/socketio/SocketIoPacket.h"
#include "sdk/server/JsonEncoder.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using Tamber::Core::Pref::RemotePref;

// nested(2) gives [[1]]: depth counts the arrays around the inner value, not the value itself.
std::string nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(BoundedJson, DepthAndSizeLimits) {
    // The object counts as a level too, so {"a": nested(63)} is 64 deep and accepted, while
    // nested(64) inside it makes 65.
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {{nested(64), true},  // a value inside 64 containers is the deepest taken
                 {nested(65), false},
                 {nested(200'000), false},
                 {"{\"a\":" + nested(63) + "}", true},
                 {"{\"a\":" + nested(64) + "}", false},
                 {std::string(200'000, '['), false},  // deep and unfinished
                 {"[1,2", false},
                 {"\"\xff\"", false}};  // not UTF-8
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(engine::parseBoundedJson(c.text, &why).has_value(), c.accepted) << c.text.substr(0, 80);
        if (!c.accepted) {
            EXPECT_FALSE(why.empty());
        }
    }
    std::string why;
    // This document is valid and one level deep but 102 bytes long, so the size limit alone can
    // refuse it. The limits not named here keep their defaults.
    EXPECT_FALSE(engine::parseBoundedJson("[" + std::string(100, ' ') + "]", &why, {.maxBytes = 50}));
    EXPECT_NE(why.find("larger than 50 bytes"), std::string::npos);
}

// RemotePref is reached through a static Instance(), so it is unloaded before and after each test
// to keep state from leaking between them. The data path points into a temporary folder.
class HostileJsonTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.get<engine::ApplicationInfo>().setPersistentDataPath(dir.path());
        RemotePref::Unload();
    }
    void TearDown() override { RemotePref::Unload(); }
    testing_support::TempFolder dir;
    engine::Engine engine_;
    sdk_test::LogCapture log;
};

TEST_F(HostileJsonTest, EveryReaderRefusesDeepNesting) {
    const std::string deep = nested(200'000);
    // Each entry wraps the nested text in the form its reader expects and reports whether the
    // content was accepted, so one loop can check them all.
    const struct {
        const char* reader;
        std::function<bool(const std::string&)> accepts;
    } readers[] = {
        {"preferences file",
         [&](const std::string& doc) {
             const std::string file = dir / "prefs-deep.json";
             engine::FileSystem::writeAllText(file, "{\"a\":1,\"b\":" + doc + "}");
             // The shallow "a" comes before the deep part, so a size of 0 means the whole file was
             // refused and not read up to the bad value.
             return engine::PreferenceStore(file).size() != 0;
         }},
        {"remote configuration",
         [](const std::string& doc) {
             return platform::parseRemoteValues("{\"appVersion\":" + doc + "}", "test").has_value();
         }},
        {"encrypted record's UserInfo",
         [](const std::string& doc) {
             // Unloading makes the next Instance() load the string stored below and not return a
             // record already in memory.
             RemotePref::Unload();
             engine::Prefs::setString(
                 *RemotePref::prefName(),
                 TamberCommon::EncryptUtils::Encrypt("{\"LaunchCount\":3,\"UserInfo\":" + doc + "}"));
             // LaunchCount stands before the deep UserInfo; if it were still 3, half of a refused
             // record would have been kept.
             return RemotePref::Instance().LaunchCount == 3;
         }},
        {"server event arguments",
         [](const std::string& doc) {
             return platform::SocketIoPacket::parse("2[\"rank_notify\"," + doc + "]").has_value();
         }},
        {"connect-error packet",
         [](const std::string& doc) {
             return platform::SocketIoPacket::parse("4{\"message\":" + doc + "}").has_value();
         }},
        {"open packet",
         [](const std::string& doc) {
             return platform::EngineIoHandshake::parse("{\"sid\":\"s\",\"x\":" + doc + "}").has_value();
         }},
        {"payload decoder",
         [](const std::string& doc) { return Tamber::JsonEncoder::Decode(doc).has_value(); }},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.reader);
        // Without this, a reader that refuses everything would pass the check below.
        EXPECT_TRUE(r.accepts(nested(3, "{}")));  // the same reader takes a sane document
        EXPECT_FALSE(r.accepts(deep));
    }
    EXPECT_TRUE(log.contains("preferences") && log.contains("nested deeper than 64"));
}

TEST_F(HostileJsonTest, AServerOfferingAHugePayloadIsHeldToTheClientCap) {
    // The offer is 2^40, which would become 0 if cut to 32 bits. It must be lowered to the cap,
    // not refused as a maxPayload of 0 is.
    const auto h = platform::EngineIoHandshake::parse(R"({"sid":"s","maxPayload":1099511627776})");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->maxPayload, platform::EngineIoHandshake::kMaxPayloadCap);
    // An offer below the cap is taken as it stands.
    EXPECT_EQ(platform::EngineIoHandshake::parse(R"({"sid":"s","maxPayload":5000})")->maxPayload, 5000u);
}

}  // namespace
