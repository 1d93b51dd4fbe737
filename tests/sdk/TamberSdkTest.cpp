/*
 * Drives the SDK's static entry points against fake analytics and attribution services and checks
 * what reaches each one. Two paths are covered: start-up through RuntimeInit, which records the
 * install time and then starts the services, and logging, where a TamberSdk call goes through the
 * TamberLogger fan-out and may also send direct analytics and attribution events. The flags, the
 * configuration and the services sit in the SdkState of the running engine, so a test sets that
 * state first and acts afterwards. LogPlay and LogAds are throttled on unscaled time, so tests
 * that use them must move the clock before they log.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "sdk/AnalyticsLogger.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AppUtils.h"
#include "sdk/AttributionLogger.h"
#include "sdk/AttributionManager.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using namespace Tamber;
using sdk_test::RecordingLogger;

// The logger pointers stay null until buildLoggers runs, so a test that skips it may use the
// services and the state, but not logger or attributionLogger.
class TamberSdkTest : public sdk_test::SdkTest {
protected:
    // The fan-out object as the splash scene builds it, with a recorder added.
    void buildLoggers() {
        auto* go = engine::GameObject::create("TamberLogger");
        attributionLogger = go->addComponent<AttributionLogger>();
        go->addComponent<AnalyticsLogger>();
        logger = go->addComponent<TamberLogger>();
        // With the two components above, the recorder makes up the three loggers that the fan-out
        // test counts. It is passed by address and must stay alive for as long as the fan-out may
        // call it.
        logger->AddLogger(&recorder);
        // The flags are set by hand in place of running RuntimeInit, whose own "login" event would
        // otherwise come first in analytics and shift the event lists the tests compare.
        state().isInitialized = true;
        state().analyticsInitialized = true;
    }
    // Moves unscaled time to about t seconds since start.
    void runUntil(double t) {
        while (engine.time().unscaledTime < t) frames(1);
    }

    RecordingLogger recorder;
    TamberLogger* logger = nullptr;
    AttributionLogger* attributionLogger = nullptr;
};

TEST_F(TamberSdkTest, InstallTimeIsKeptToTheSecond) {
    state().splashCreated = false;  // the install time does not need the splash
    nowMs = 1'700'000'033'456;      // not a multiple of 128 s
    TamberSdk::RuntimeInit();
    // The 456 ms are cut off, not rounded: 1,700,000,033,456 ms becomes 1,700,000,033 s.
    EXPECT_EQ(TamberSdk::timeInstall(), 1'700'000'033);
    EXPECT_EQ(engine::Prefs::getDouble(TamberSdk::PREF_TIME_INSTALL, 0), 1'700'000'033.0);
    // Near 1.7 billion a float can hold only multiples of 128, so this reading is really
    // 1,700,000,000, 33 seconds early. The double above keeps the exact second.
    EXPECT_EQ(engine::Prefs::getFloat(TamberSdk::PREF_TIME_INSTALL, 0), 1'700'000'033.0f);  // the old reading

    nowMs += 5'000;  // the next launch, 5 s later: the install caps see 5 s, not up to a minute off
    TamberSdk::RuntimeInit();
    // The second start finds a stored time and keeps it, though the clock now reads 1,700,000,038.
    EXPECT_EQ(TamberSdk::timeInstall(), 1'700'000'033);
    EXPECT_EQ(AppUtils::CurrentTimeSeconds() - TamberSdk::timeInstall(), 5);

    // 1,700,000,000 is itself a multiple of 128, so the float stores it exactly and the check
    // below can ask for equality.
    engine::Prefs::setFloat(TamberSdk::PREF_TIME_INSTALL, 1'700'000'000.0f);  // a value an older build stored
    TamberSdk::RuntimeInit();
    EXPECT_EQ(TamberSdk::timeInstall(), 1'700'000'000);
    engine::Prefs::setDouble(TamberSdk::PREF_TIME_INSTALL, 0);  // a stored 0 counts as absent
    TamberSdk::RuntimeInit();
    // With the stored 0 ignored, the current time is taken as on a first start: 1,700,000,038,456
    // ms gives 1,700,000,038.
    EXPECT_EQ(TamberSdk::timeInstall(), nowMs / 1000);
}

TEST_F(TamberSdkTest, ServicesStartOnlyAfterASplashObjectExists) {
    TamberSdk::RuntimeInit();
    EXPECT_FALSE(TamberSdk::isInitialized());
    EXPECT_FALSE(attribution->started());

    state().splashCreated = true;
    // RuntimeInit can be called again: the first call found no splash and left the services off,
    // and this one starts them.
    TamberSdk::RuntimeInit();
    EXPECT_TRUE(TamberSdk::isInitialized());
    EXPECT_TRUE(attribution->started());
    EXPECT_EQ(attribution->settings.environment, platform::AttributionEnvironment::Production);
    EXPECT_EQ(attribution->settings.logLevel, platform::AttributionLogLevel::Suppress);
    EXPECT_TRUE(AnalyticsManager::analyticsInitialized());
    // Comparing the whole list also shows that the first, refused start sent nothing and that the
    // second logged in just once.
    EXPECT_EQ(analytics->eventNames(), std::vector<std::string>{"login"});
}

TEST_F(TamberSdkTest, FailingServiceStopsTheLaterOnesAndIsLogged) {
    struct Case {
        const char* label;
        // Applied to a state that would otherwise start up normally, so the one change is the
        // reason for the failure.
        std::function<void(SdkState&)> breakIt;
    };
    const Case cases[] = {
        {"missing attribution token",
         [](SdkState& s) {
             TamberConfig c = TamberConfig::defaults();
             c.attributionEventShowRewarded = "";
             s.setConfig(c);
         }},
        {"server logger fails",
         [](SdkState& s) { s.serverLoggerInit = [] { throw std::runtime_error("version"); }; }},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        // A new engine for each case brings a new SdkState, so flags left by one failed start
        // cannot affect the next. The checks rely on the static SDK calls acting on this engine
        // while it is in scope.
        engine::Engine fresh;
        auto fakeAnalytics = std::make_shared<platform::FakeAnalyticsService>();
        SdkState& s = fresh.get<SdkState>();
        s.analytics = fakeAnalytics;
        s.attribution = std::make_shared<platform::FakeAttributionService>();
        s.splashCreated = true;
        tc.breakIt(s);
        sdk_test::LogCapture log;
        // The exception has to be caught inside RuntimeInit and turned into a log line; if it
        // escaped, the test would end here, before the checks.
        TamberSdk::RuntimeInit();
        EXPECT_FALSE(TamberSdk::isInitialized());
        EXPECT_FALSE(AnalyticsManager::analyticsInitialized());
        // Both failures strike before analytics is started, so even the "login" event of a good
        // start-up is missing.
        EXPECT_TRUE(fakeAnalytics->eventNames().empty());
        EXPECT_TRUE(log.contains("start-up stopped"));
    }
}

TEST_F(TamberSdkTest, MissingTokenMessageNamesTheSettings) {
    TamberConfig c = TamberConfig::defaults();
    c.attributionAppToken = "";
    state().setConfig(c);
    // Written as try and catch because the wording of the message is checked as well as the type
    // of the exception.
    try {
        AttributionManager::Init();
        FAIL() << "Init accepted an empty app token";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("attribution settings of TamberConfig must be filled in"),
                  std::string::npos);
    }
}

TEST_F(TamberSdkTest, NothingIsLoggedBeforeStartUpOrInTheFirstThreeSeconds) {
    buildLoggers();
    // Undoes the flag from buildLoggers. At 3.5 s the three-second window has passed, so only this
    // flag can hold the call back.
    state().isInitialized = false;
    runUntil(3.5);
    TamberSdk::LogPlay(GameLoggerLevelPlayState::WIN);
    EXPECT_TRUE(recorder.calls.empty());

    engine::Engine fresh;  // a new run: the throttle clocks start at 0
    // The opposite case: the SDK counts as started, but the clock stands at 1 s, so only the
    // throttle can drop the call.
    fresh.get<SdkState>().isInitialized = true;
    auto* go = engine::GameObject::create("TamberLogger");
    RecordingLogger early;
    go->addComponent<TamberLogger>()->AddLogger(&early);
    fresh.step(1.0);
    TamberSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "GameStart");
    EXPECT_TRUE(early.calls.empty());
}

TEST_F(TamberSdkTest, LogAdsTwoSecondsApartDropsTheSecondEntirely) {
    buildLoggers();
    runUntil(4);
    TamberSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "FreeTool");
    runUntil(6);
    TamberSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "FreeTool");
    EXPECT_EQ(recorder.calls.size(), 1u);
    // The first name comes from the AnalyticsLogger in the fan-out, the second from the direct
    // event for a shown rewarded ad. The call at 6 s added neither, so the throttle covers the
    // direct events too.
    EXPECT_EQ(analytics->eventNames(), (std::vector<std::string>{"log_ads", "ad_show_rewarded"}));
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].token, TamberConfig::CONFIG().attributionEventShowRewarded);

    // runUntil stops on the first frame at or past its target, so the first call came at 4 s or
    // slightly later. The extra 0.1 s makes sure that three full seconds lie between the two
    // calls.
    runUntil(7.1);  // 3 s after the first: passes again; LogPlay has its own clock
    TamberSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "FreeTool");
    TamberSdk::LogPlay(GameLoggerLevelPlayState::WIN);
    EXPECT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(attribution->events.back().token, TamberConfig::CONFIG().attributionEventCompleteRewarded);
}

TEST_F(TamberSdkTest, APictureNameThatIsNotUtf8IsLoggedWithReplacementCharacters) {
    buildLoggers();
    sdk_test::LogCapture log;
    runUntil(4);
    // In UTF-8 the byte E9 opens a three-byte sequence, and here nothing follows it, so the name
    // is invalid. Keep the escape at the end of the literal: a hex digit placed after it would be
    // read as part of the escape.
    const std::string name = "Animal_caf\xE9";  // a Latin-1 file name in the data folder
    TamberSdk::LogPlay(GameLoggerLevelPlayState::WIN, {std::string("thisPicture"), name});
    ASSERT_EQ(recorder.calls.size(), 1u);  // the fan-out went on to every logger
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, which stands in for the
    // single bad byte.
    EXPECT_TRUE(log.contains("Animal_caf\xEF\xBF\xBD"));
}

TEST_F(TamberSdkTest, BuildsTheEventListsAndDirectEvents) {
    struct Case {
        const char* label;
        std::function<void()> call;
        std::string event;
        ParamList list;
        std::vector<std::string> analyticsAfter;  // events after the fan-out's own
        std::string attributionToken;             // "" = none
    };
    const TamberConfig& c = TamberConfig::CONFIG();
    const Case cases[] = {
        {"LogPlay without a list",
         [] { TamberSdk::LogPlay(GameLoggerLevelPlayState::WIN); },
         "log_play",
         {std::string("state"), std::string("WIN")},
         {},
         ""},
        {"home interstitial: odd list of 7",
         [] {
             // The caller's list goes in front of the three pairs that LogAds adds: 1 + 6 = 7
             // entries, so keys and values no longer line up in pairs.
             TamberSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "LibraryTab_Home",
                               {std::string("Home")});
         },
         "log_ads",
         {std::string("Home"), std::string("type"), std::string("INTERSTITIAL"), std::string("state"),
          std::string("SHOW"), std::string("placement"), std::string("LibraryTab_Home")},
         {"ad_show_interstitial"},
         c.attributionEventShowInterstitial},
        {"rewarded fail: fan-out only",
         [] { TamberSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::FAIL, "FreeTool"); },
         "log_ads",
         {std::string("type"), std::string("REWARDED"), std::string("state"), std::string("FAIL"),
          std::string("placement"), std::string("FreeTool")},
         {},
         ""},
        {"app-open show: fan-out only",
         [] {
             // The caller's list is a full pair this time, so the result has 2 + 6 = 8 entries and
             // stays even.
             TamberSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, "Resume",
                               {std::string("k"), 1});
         },
         "log_ads",
         {std::string("k"), 1, std::string("type"), std::string("OPEN_ADS"), std::string("state"),
          std::string("SHOW"), std::string("placement"), std::string("Resume")},
         {},
         ""},
    };
    buildLoggers();
    double t = 4;
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.label);
        runUntil(t);
        // The cases run at about 4, 7.1, 10.2 and 13.3 s. With steps under three seconds the
        // throttle would drop the later LogAds calls.
        t += 3.1;
        std::size_t eventsBefore = analytics->events().size();
        std::size_t tokensBefore = attribution->events.size();
        tc.call();
        ASSERT_FALSE(recorder.calls.empty());
        EXPECT_EQ(recorder.calls.back().name, tc.event);
        EXPECT_EQ(recorder.calls.back().params, tc.list);
        auto names = analytics->eventNames();
        // The first new name is the fan-out's event and the rest are direct ones. For the home
        // interstitial one event was there before, so index 1 is "log_ads" and the slice starts at
        // index 2.
        std::vector<std::string> after(names.begin() + static_cast<long>(eventsBefore) + 1, names.end());
        EXPECT_EQ(names[eventsBefore], tc.event);
        EXPECT_EQ(after, tc.analyticsAfter);
        if (tc.attributionToken.empty()) {
            // This also holds the AttributionLogger in the fan-out to silence, since its token map
            // is left as it was built.
            EXPECT_EQ(attribution->events.size(), tokensBefore);
        } else {
            ASSERT_EQ(attribution->events.size(), tokensBefore + 1);
            EXPECT_EQ(attribution->events.back().token, tc.attributionToken);
        }
    }
    // The odd home list reaches analytics by name alone.
    auto events = analytics->events();
    // Index 0 is the event of the LogPlay case, so index 1 is "log_ads" from the home interstitial
    // with its seven entries.
    EXPECT_FALSE(events[1].withParameters);
}

TEST_F(TamberSdkTest, AnalyticsLoggerTypesEachPair) {
    buildLoggers();
    analytics->logEvent("unused");  // index 0 taken so the indices below read plainly
    ParamList list{std::string("timePlay"),
                   12.5f,
                   std::string("finishedPicture"),
                   std::int32_t{3},
                   std::string("big"),
                   std::int64_t{1} << 40,
                   std::string("ratio"),
                   0.25,
                   std::string("isFinishedThisPicture"),
                   false,
                   std::string("thisPicture"),
                   std::string("Animal_1_1"),
                   7,
                   std::string("numberKey")};
    // Called directly on a logger of its own, so neither the fan-out nor the throttle of TamberSdk
    // plays a part and no time has to pass.
    AnalyticsLogger{}.Log("log_play", list);
    auto e = analytics->events().back();
    ASSERT_TRUE(e.withParameters);
    ASSERT_EQ(e.parameters.size(), 7u);
    using V = std::variant<std::string, std::int64_t, double>;
    // Numbers are widened to one integer and one floating type, a bool turns into the text
    // "False", and a key that is not text is written as text, here 7 as "7".
    const std::pair<std::string, V> expected[] = {
        {"timePlay", 12.5},
        {"finishedPicture", std::int64_t{3}},
        {"big", std::int64_t{1} << 40},
        {"ratio", 0.25},
        {"isFinishedThisPicture", std::string("False")},
        {"thisPicture", std::string("Animal_1_1")},
        {"7", std::string("numberKey")},
    };
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(e.parameters[i].name, expected[i].first);
        // Variants are equal only if they hold the same type, so an integer that arrived as a
        // double would fail here even with the same value.
        EXPECT_EQ(e.parameters[i].value, expected[i].second) << expected[i].first;
    }
    AnalyticsLogger{}.Log("odd", {std::string("a")});
    AnalyticsLogger{}.Log("none", {});
    EXPECT_FALSE(analytics->events()[analytics->events().size() - 2].withParameters);
    EXPECT_FALSE(analytics->events().back().withParameters);
}

TEST_F(TamberSdkTest, AttributionLoggerFollowsItsTokenMap) {
    buildLoggers();
    attributionLogger->eventToTokens = {{"log_play", "pl4y00"}};
    attributionLogger->Log("log_ads", {std::string("a"), 1});  // unmapped: nothing
    EXPECT_TRUE(attribution->events.empty());
    attributionLogger->Log("log_play", {std::string("state"), std::string("WIN"), std::string("ok"), true});
    ASSERT_EQ(attribution->events.size(), 1u);
    EXPECT_EQ(attribution->events[0].token, "pl4y00");
    using P = std::vector<std::pair<std::string, std::string>>;
    // A bool becomes "True" with a capital letter, unlike the lower-case true in the fan-out's
    // console line.
    EXPECT_EQ(attribution->events[0].callbackParameters, (P{{"state", "WIN"}, {"ok", "True"}}));
    attributionLogger->Log("log_play", {std::string("odd")});
    // A list of odd length does not stop the event; it is sent without callback parameters.
    EXPECT_TRUE(attribution->events[1].callbackParameters.empty());

    attributionLogger->LogIAP("gem_pack", 1.99, "EUR", "receipt", {});  // no purchase token: nothing
    EXPECT_EQ(attribution->events.size(), 2u);
    attributionLogger->eventToTokens[AttributionLogger::IN_APP_PURCHASE] = "iap000";
    attributionLogger->LogIAP("gem_pack", 1.99, "EUR", "receipt", {std::string("k"), std::string("v")});
    const auto& iap = attribution->events.back();
    EXPECT_EQ(iap.token, "iap000");
    // The product id comes before the caller's pairs. Price and currency travel in fields of their
    // own, and the receipt is not among the parameters.
    EXPECT_EQ(iap.callbackParameters, (P{{"product_id", "gem_pack"}, {"k", "v"}}));
    EXPECT_EQ(iap.revenue, 1.99);
    EXPECT_EQ(iap.currency, "EUR");

    // Ad revenue needs no entry in the token map: the map holds only "log_play" and the purchase
    // token, yet the record arrives, in a list separate from the events.
    attributionLogger->LogAdRevenue("local_mediation", 0.002, "USD", {std::string("unit"), std::string("x")});
    ASSERT_EQ(attribution->adRevenue.size(), 1u);
    EXPECT_EQ(attribution->adRevenue[0].source, "local_mediation");
    EXPECT_EQ(attribution->adRevenue[0].callbackParameters, (P{{"unit", "x"}}));
}

TEST_F(TamberSdkTest, FanOutWritesItsConsoleLineAndReachesEveryLogger) {
    buildLoggers();
    sdk_test::LogCapture log;
    // No time has passed, yet the call goes through: the throttle belongs to the TamberSdk calls,
    // not to the fan-out itself.
    logger->Log("log_play", {std::string("timePlay"), 0.1f, std::string("done"), true});
    // The float is printed as 0.1; widened to a double first, it would show as
    // 0.10000000149011612.
    EXPECT_TRUE(log.contains(R"(TamberLogger: eventName=log_play, params=["timePlay",0.1,"done",true])"));
    EXPECT_EQ(logger->loggerCount(), 3u);
    EXPECT_EQ(recorder.calls.size(), 1u);
    logger->LogAdRevenue("src", 0.5, "USD", {});
    logger->LogIAP("p", 1, "USD", "r", {});
    EXPECT_EQ(recorder.calls[1].what, "LogAdRevenue");
    EXPECT_EQ(recorder.calls[2].what, "LogIAP");
}

TEST_F(TamberSdkTest, AnalyticsManagerLogWaitsForTheService) {
    AnalyticsManager::Log("ad_show_interstitial");
    EXPECT_TRUE(analytics->events().empty());
    state().analyticsInitialized = true;
    AnalyticsManager::Log("ad_show_interstitial");
    auto e = analytics->events().back();
    ASSERT_EQ(e.parameters.size(), 1u);
    EXPECT_EQ(e.parameters[0].name, "success");
    // The integer type is spelled out because the comparison covers the type held as well as the
    // value.
    EXPECT_EQ(e.parameters[0].value, (std::variant<std::string, std::int64_t, double>(std::int64_t{1})));
}

}  // namespace
