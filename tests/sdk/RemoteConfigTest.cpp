/*
 * Checks how remote values become the settings the game reads, from text map to
 * RemoteConfig::CONFIG(). The first tests put values into a fake service and call AnalyticsManager
 * directly; the last ones use the local service, which reads a file on a worker thread. In both,
 * Init only posts the load to the main thread, so new values show after the next frame. A load
 * replaces the record as a whole or leaves it alone, and the typed reads fall back value by value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/ServiceSettings.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using Tamber::AnalyticsManager;
using Tamber::RemoteConfig;

// Each case feeds one map to fromMap. A case with ok set to false has no check, and must yield no
// record but an error text.
TEST(RemoteConfigRecordTest, BuildsFromRemoteText) {
    struct Case {
        const char* label;
        std::map<std::string, std::string> values;
        bool ok;
        std::function<void(const RemoteConfig&)> check;
    };
    const Case cases[] = {
        {"only one key: the rest stays default",
         {{"enableShowInterHome", "false"}},
         true,
         [](const RemoteConfig& c) {
             EXPECT_FALSE(c.enableShowInterHome);
             // Comparing the whole record with the defaults plus one change also catches a key
             // that altered some other field.
             nlohmann::json expected = RemoteConfig().toJson();
             expected["enableShowInterHome"] = false;
             EXPECT_EQ(c.toJson(), expected);
         }},
        {"typed fields",
         {{"timeStartToShowInterstitial", "12.5"},
          {"enableShowInterInGame", "False"},
          {"appVersion", "1.30"},
          {"announcementContent", "new\\nline"},
          {"helpingHandTime", "4"}},
         true,
         [](const RemoteConfig& c) {
             EXPECT_FLOAT_EQ(c.timeStartToShowInterstitial, 12.5f);
             // The capitalised spelling "False" is accepted as a switch value too.
             EXPECT_FALSE(c.enableShowInterInGame);
             EXPECT_EQ(c.appVersion, "1.30");
             EXPECT_EQ(c.announcementContent, "new\\nline");  // the reader turns \n into a break
             EXPECT_FLOAT_EQ(c.helpingHandTime, 4);
         }},
        {"unknown key ignored",
         {{"noSuchKey", "zzz"}},
         true,
         [](const RemoteConfig& c) { EXPECT_EQ(c.toJson(), RemoteConfig().toJson()); }},
        {"number that is not one", {{"timeBetweenShowInterstitial", "30s"}}, false, nullptr},
        {"switch that is not one", {{"enableShowInterHome", "maybe"}}, false, nullptr},
        {"empty number", {{"percentShowClaimTool", ""}}, false, nullptr},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        std::string error;
        auto record = RemoteConfig::fromMap(tc.values, &error);
        // This has to be an ASSERT, since the check below dereferences the record.
        ASSERT_EQ(record.has_value(), tc.ok);
        if (tc.check)
            tc.check(*record);
        else
            EXPECT_FALSE(error.empty());
    }
}

class RemoteConfigLoadTest : public sdk_test::SdkTest {};

// Four loads in a row on the same engine: nothing active, a good set, a set with one bad value,
// and a smaller good set. Each step relies on the record the previous one left behind.
TEST_F(RemoteConfigLoadTest, LoadReplacesTheWholeRecordAndABadValueKeepsThePrevious) {
    AnalyticsManager::LoadRemoteConfig();  // nothing active yet: nothing happens
    EXPECT_EQ(RemoteConfig::CONFIG().toJson(), RemoteConfig().toJson());

    // Setting the active values directly skips the fetch, so the load can be tested on its own.
    analytics->active =
        platform::RemoteValues{{"timeStartToShowBanner", "5"}, {"libraryCategory", "Animal,Flower"}};
    sdk_test::LogCapture log;
    AnalyticsManager::LoadRemoteConfig();
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowBanner, 5);
    EXPECT_TRUE(log.contains("LoadRemoteConfig Complete: {"));

    // "soon" is not a number, so the whole set is refused. The valid 7 next to it is dropped as
    // well, and the banner time stays at 5.
    analytics->active = platform::RemoteValues{{"timeStartToShowBanner", "7"}, {"helpingHandTime", "soon"}};
    AnalyticsManager::LoadRemoteConfig();
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowBanner, 5);
    EXPECT_EQ(RemoteConfig::CONFIG().libraryCategory, "Animal,Flower");
    EXPECT_TRUE(log.contains("LoadRemoteConfig failed"));

    analytics->active = platform::RemoteValues{{"helpingHandTime", "3"}};  // banner cap back to its default
    AnalyticsManager::LoadRemoteConfig();
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowBanner, 0);
    // A load starts from the defaults and not from the previous record, so a key that is absent
    // from the new set loses its old value.
    EXPECT_EQ(RemoteConfig::CONFIG().libraryCategory, "");
}

TEST_F(RemoteConfigLoadTest, StartUpAppliesValuesOnlyInTheNextFrame) {
    // These are the values the fetch will bring, in contrast to the active ones, which can be read
    // at once.
    analytics->remote = platform::RemoteValues{{"enableShowInterHome", "false"}};
    AnalyticsManager::Init();
    EXPECT_TRUE(AnalyticsManager::analyticsInitialized());
    // The fetch may take 10 seconds, and one second must pass between two fetches.
    EXPECT_EQ(analytics->settings.fetchTimeoutMs, 10000);
    EXPECT_EQ(analytics->settings.minimumFetchIntervalMs, 1000);
    EXPECT_EQ(analytics->eventNames(), std::vector<std::string>{"login"});
    EXPECT_TRUE(RemoteConfig::CONFIG().enableShowInterHome);  // posted, not applied
    // The posted load runs inside this frame.
    frames(1);
    EXPECT_FALSE(RemoteConfig::CONFIG().enableShowInterHome);
}

// Neither a missing dependency nor an exception may stop the start-up. The service then stays
// uninitialised, no login event is sent, and the defaults remain in force.
TEST_F(RemoteConfigLoadTest, UnavailableOrFailingServiceKeepsDefaults) {
    analytics->status = platform::DependencyStatus::UnavailableMissing;
    analytics->remote = platform::RemoteValues{{"timeStartToShowAppOpen", "1"}};
    sdk_test::LogCapture log;
    AnalyticsManager::Init();
    // Two frames give a wrongly posted load the chance to run, so the default of 60 below means
    // that none was applied.
    frames(2);
    EXPECT_FALSE(AnalyticsManager::analyticsInitialized());
    EXPECT_TRUE(log.contains("could not resolve all dependencies"));
    EXPECT_TRUE(analytics->eventNames().empty());
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowAppOpen, 60);

    analytics->throwOnCheck = true;
    // If the exception left Init, the test would fail here; it has to end as a log line.
    AnalyticsManager::Init();
    EXPECT_TRUE(log.contains("cannot start the analytics service"));
}

// Covers a good, an empty, a missing and an unreadable value. The defaults differ from what a
// failed conversion might give by accident, such as 0 or false.
TEST_F(RemoteConfigLoadTest, TypedReadsFallBackToTheirDefaults) {
    analytics->active = platform::RemoteValues{{"s", "text"}, {"empty", ""}, {"i", "42"},
                                               {"b", "true"}, {"f", "2.5"},  {"bad", "x1"}};
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("s", "def"), "text");
    // For a string read, an empty value counts as missing.
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("empty", "def"), "def");
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("missing", "def"), "def");
    EXPECT_EQ(AnalyticsManager::GetIntValueConfig("i", -1), 42);
    EXPECT_EQ(AnalyticsManager::GetIntValueConfig("bad", -1), -1);
    EXPECT_TRUE(AnalyticsManager::GetBoolValueConfig("b", false));
    // "x1" is no switch value, so the default of true comes back.
    EXPECT_TRUE(AnalyticsManager::GetBoolValueConfig("bad", true));
    EXPECT_FLOAT_EQ(AnalyticsManager::GetFloatValueConfig("f", 0), 2.5f);
    EXPECT_FLOAT_EQ(AnalyticsManager::GetFloatValueConfig("missing", 9), 9);

    analytics->failReads = true;  // a read error: the string read tries defaultConfig first
    state().defaultConfig["s"] = "fallback";
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("s", "def"), "fallback");
    EXPECT_EQ(AnalyticsManager::GetStringValueConfig("other", "def"), "def");
    // The 5 comes straight from the argument, as defaultConfig holds no entry for "i".
    EXPECT_EQ(AnalyticsManager::GetIntValueConfig("i", 5), 5);
}

// Polls every 5 ms, because the worker's finish cannot be tied to a frame. The condition is tested
// before the time, so one that already holds returns at once, and the limit matters only when
// something hangs. The steady clock keeps changes of the system time out of it.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(15)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// The real stand-in: worker-thread steps, a file source, events written as JSON lines.
class LocalServiceTest : public testing_support::EngineTest {
protected:
    // The folder must be set before Init, which starts the service that reads and writes there.
    LocalServiceTest() { engine.get<platform::ServiceSettings>().dataFolder = dir.path.string(); }
    // Each line is parsed as a document of its own, and a broken line throws. If no event has been
    // written the file is absent and the result is empty.
    std::vector<nlohmann::json> eventLines() {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.path / "analytics" / "events.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    sdk_test::TempDir dir;
};

TEST_F(LocalServiceTest, FetchRunsOnTheWorkerAndTheLoadOnTheMainThread) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // worker reads it. The unknown key holds an array to show that it is ignored whatever its
    // type.
    std::ofstream(dir.path / "remote-config.json")
        << R"({"timeStartToShowInterstitial": 12, "appVersion": "1.30",
        "enableShowInterInGame": false, "unknown": [1]})";
    AnalyticsManager::Init();
    // A non-empty queue means the worker has finished and posted the load. No frame runs while
    // waiting, so the old value can still be seen below.
    ASSERT_TRUE(waitUntil([&] { return !engine.mainThread().empty(); }));
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowInterstitial, 30);  // not before the frame
    frames(1);
    EXPECT_FLOAT_EQ(RemoteConfig::CONFIG().timeStartToShowInterstitial, 12);
    EXPECT_EQ(RemoteConfig::CONFIG().appVersion, "1.30");
    EXPECT_FALSE(RemoteConfig::CONFIG().enableShowInterInGame);

    AnalyticsManager::Log("ad_show_rewarded");
    auto lines = eventLines();
    // Init wrote the login event first, so the logged one is the second line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "login");
    EXPECT_EQ(lines[1]["name"], "ad_show_rewarded");
    // Log was given only a name, yet the event carries the parameter success with the value 1.
    EXPECT_EQ(lines[1]["params"], nlohmann::json({{"success", 1}}));
    // The closing Z marks the time as UTC in ISO 8601 form.
    EXPECT_TRUE(lines[1]["time"].get<std::string>().ends_with("Z"));
}

TEST_F(LocalServiceTest, MissingOrMalformedSourceLeavesTheDefaults) {
    struct Case {
        const char* label;
        const char* fileText;  // nullptr: no file at all
    };
    const Case cases[] = {{"no file", nullptr}, {"not JSON", "{oops"}, {"not an object", "[1,2]"}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        // Declared before the engine and so destroyed after it, which keeps the folder in place as
        // long as the engine lives. Each case has its own pair, so no values carry over.
        sdk_test::TempDir data;
        engine::Engine fresh;
        fresh.get<platform::ServiceSettings>().dataFolder = data.path.string();
        if (tc.fileText) std::ofstream(data.path / "remote-config.json") << tc.fileText;
        AnalyticsManager::Init();
        // A failed fetch posts to the main thread too, so the same wait works for all three cases.
        ASSERT_TRUE(waitUntil([&] { return !fresh.mainThread().empty(); }));
        fresh.step(0.016);
        EXPECT_EQ(RemoteConfig::CONFIG().toJson(), RemoteConfig().toJson());
        // No value at all, as opposed to an empty list, means that nothing was ever activated.
        EXPECT_FALSE(AnalyticsManager::service().activeKeys().has_value());
    }
}

}  // namespace
