/*
 * Checks the rules the ads facade puts between a caller's request and the mediation SDK: waits
 * after install, gaps between ads, the free-ads and remove-ads switches, and readiness. The age of
 * the install is read from nowMs, while the gaps between ads are measured in engine time, which
 * advance() moves. The fixture marks the interstitial, rewarded and app-open ads ready, so a
 * refusal comes from a rule and not from a lack of ads. The last test uses a bare engine to call
 * the facade before InitAds.
 */
#include <gtest/gtest.h>

#include "ads/TamberAppOpenManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/ads/AdsTestSupport.h"

namespace {

using namespace Tamber;

class TamberAdsSdkTest : public ads_test::AdsTest {
protected:
    TamberAdsSdkTest() {
        state().timeInstall = nowMs / 1000;  // a fresh install
        initAds();
        for (const std::string* id :
             {&config().mediationInterstitial, &config().mediationRewarded, &config().mediationAppOpen})
            sdk->ready.insert(*id);
    }
    // Sets the clock to an absolute age of the install; it does not add to the previous one.
    // sinceInstall(60) after sinceInstall(59) moves it by one second.
    void sinceInstall(std::int64_t seconds) { nowMs = (state().timeInstall + seconds) * 1000; }
    void closeInterstitial() { sdk->interstitial.hidden.raise(config().mediationInterstitial, {}); }
    std::size_t shows(const char* what) { return sdk->callsStartingWith(what).size(); }
};

TEST_F(TamberAdsSdkTest, FreshInstallCaps) {
    sdk_test::LogCapture log;
    sinceInstall(29);
    EXPECT_FALSE(TamberAdsSdk::ShowInterstitial("GameStart"));
    // The gap rule logs "not enough" when it refuses. Its absence shows that the wait after
    // install made this refusal.
    EXPECT_FALSE(log.contains("not enough"));
    TamberAdsSdk::ShowBanner(AdsBannerPosition::Bottom);  // banner cap 0: at once
    EXPECT_EQ(shows("showBanner"), 1u);
    int completed = 0;
    sinceInstall(59);
    TamberAdsSdk::ShowAppOpen([&] { ++completed; });
    // A refused app-open request still runs its callback, and at once, so a caller waiting on it
    // can go on. At 59 s it is refused and at exactly 60 s it is allowed.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(shows("showAppOpen"), 0u);
    sinceInstall(60);
    TamberAdsSdk::ShowAppOpen([&] { ++completed; });
    EXPECT_EQ(shows("showAppOpen"), 1u);
    EXPECT_EQ(completed, 1);  // runs when it closes
    sdk->appOpen.hidden.raise(config().mediationAppOpen, {});
    EXPECT_EQ(completed, 2);
}

TEST_F(TamberAdsSdkTest, BetweenAdsCapCountsFromTheLaterOfStartAndClose) {
    sinceInstall(100);
    advance(1);
    EXPECT_TRUE(TamberAdsSdk::ShowInterstitial("GameStart"));
    // Only 10 s after the start of the first ad, which is still open; the logged message ends with
    // that same 10.
    advance(10);
    sdk_test::LogCapture log;
    EXPECT_FALSE(TamberAdsSdk::ShowInterstitial("Victory"));
    EXPECT_TRUE(
        log.contains("Interstitial not show: Time diff to last interstitial show time is not enough 10"));
    closeInterstitial();  // the gap now counts from the close
    // This is 35 s after the first ad started but 25 s after it closed. The refusal shows that the
    // close has replaced the start as the point counted from; 5.1 s more brings it to 30.1 s, past
    // the gap.
    advance(25);
    EXPECT_FALSE(TamberAdsSdk::ShowInterstitial("Victory"));
    advance(5.1);
    EXPECT_TRUE(TamberAdsSdk::ShowInterstitial("Victory"));
    EXPECT_EQ(shows("showInterstitial"), 2u);
}

TEST_F(TamberAdsSdkTest, RewardedAdHoldsBackInterstitialAndAppOpen) {
    sinceInstall(1000);
    advance(1);
    std::vector<bool> results;
    TamberAdsSdk::ShowRewarded([&](bool r) { results.push_back(r); }, "FreeTool");
    sdk->rewarded.receivedReward.raise(config().mediationRewarded, {"r", 1}, {});
    sdk->rewarded.hidden.raise(config().mediationRewarded, {});
    EXPECT_EQ(results, std::vector<bool>{true});
    // At 20 s after the rewarded ad closed, both other formats are held back. At 30.1 s the
    // app-open ad goes through, so the rewarded ad starts the same gap as an interstitial does.
    advance(20);
    EXPECT_FALSE(TamberAdsSdk::ShowInterstitial("GameStart"));
    TamberAdsSdk::ShowAppOpen();
    EXPECT_EQ(shows("showAppOpen"), 0u);
    advance(10.1);
    TamberAdsSdk::ShowAppOpen();
    EXPECT_EQ(shows("showAppOpen"), 1u);
}

TEST_F(TamberAdsSdkTest, FreeAdsAndRemoveAdsSwitches) {
    struct Case {
        bool freeAds, removeAds;
        bool interResult;
        std::size_t interShows, bannerShows, rewardedShows, appOpenShows;
        std::vector<bool> reward;
    };
    // An empty reward list means that the callback has not run, because the rewarded ad is never
    // closed in this test; it does not mean a result of false.
    const Case cases[] = {
        {false, false, true, 1, 1, 1, 1, {}},     // shows the rewarded ad, no result until it closes
        {true, false, true, 0, 0, 0, 1, {true}},  // free ads: counts as shown, reward at once, app-open still
        {false, true, false, 0, 0, 1, 1, {}},     // remove-ads: rewarded and app-open still
        {true, true, true, 0, 0, 0, 1, {true}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(::testing::Message() << "freeAds " << tc.freeAds << " removeAds " << tc.removeAds);
        // Each row gets its own engine, so that calls, times and switches from the row before
        // cannot leak in. It has to exist before AdsState::get() below, which is then expected to
        // give this engine's state.
        engine::Engine fresh;
        auto fake = std::make_shared<platform::FakeMediationSdk>();
        AdsState::get().mediationSdk = fake;
        SdkState& s = fresh.get<SdkState>();
        s.analytics = analytics;
        s.attribution = attribution;
        TamberConfig c = TamberConfig::defaults();
        c.freeAds = tc.freeAds;
        // The configuration and the install time are in place before InitAds, which starts the ads
        // from them.
        s.setConfig(c);
        s.timeInstall = nowMs / 1000 - 1000;
        TamberAdsSdk::InitAds();
        fake->sdkInitialized.raise();
        for (const std::string* id : {&c.mediationInterstitial, &c.mediationRewarded, &c.mediationAppOpen})
            fake->ready.insert(*id);
        TamberAdsSdk::SetRemoveAds(tc.removeAds);
        EXPECT_EQ(TamberAdsSdk::ShowInterstitial("GameStart"), tc.interResult);
        TamberAdsSdk::ShowBanner(AdsBannerPosition::Bottom);
        std::vector<bool> reward;
        // Moves the last ad's time far into the past, so the interstitial just shown cannot hold
        // back the next format. The same is done again after the rewarded ad; without it the
        // app-open count would be 0 because of the gap, whatever the switches say.
        AdsState::get().s_lastTimeShowInter = -1000;
        TamberAdsSdk::ShowRewarded([&](bool r) { reward.push_back(r); }, "FreeTool");
        AdsState::get().s_lastTimeShowInter = -1000;
        TamberAdsSdk::ShowAppOpen();
        EXPECT_EQ(fake->callsStartingWith("showInterstitial").size(), tc.interShows);
        EXPECT_EQ(fake->callsStartingWith("showBanner").size(), tc.bannerShows);
        EXPECT_EQ(fake->callsStartingWith("showRewarded").size(), tc.rewardedShows);
        EXPECT_EQ(fake->callsStartingWith("showAppOpen").size(), tc.appOpenShows);
        EXPECT_EQ(reward, tc.reward);
    }
}

// A rewarded request with no ad ready still answers: the callback gets false within the call, so a
// caller is not left waiting for a dismissal that will not come.
TEST_F(TamberAdsSdkTest, NotReadyRewardedReportsFalse) {
    sdk->ready.clear();
    std::vector<bool> results;
    TamberAdsSdk::ShowRewarded([&](bool r) { results.push_back(r); }, "Unlock Picture");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(TamberAdsSdk::IsRewardedReady());
}

TEST_F(TamberAdsSdkTest, ResumingTwiceWithin30SecondsShowsOneAppOpenAd) {
    sinceInstall(1000);
    frames(1);  // the "TamberAppOpen" object starts
    ASSERT_TRUE(engine::GameObject::find("TamberAppOpen"));
    // A frame runs after each change of the pause state, so the app-open manager can react before
    // the counts are read.
    auto resume = [&] {
        engine.setApplicationPause(true);
        frames(1);
        engine.setApplicationPause(false);
        frames(1);
    };
    resume();
    EXPECT_EQ(shows("showAppOpen"), 1u);
    sdk->appOpen.hidden.raise(config().mediationAppOpen, {});
    // The second resume comes 10 s after the ad closed, inside the 30 s gap. The third comes 41 s
    // after it, and shows the second ad.
    advance(10);
    resume();
    EXPECT_EQ(shows("showAppOpen"), 1u);
    advance(31);
    resume();
    EXPECT_EQ(shows("showAppOpen"), 2u);
}

// Uses plain TEST because the fixture would already have run InitAds. Before that call the facade
// has no manager to forward to, so queries give neutral answers, a zero size and false, and the
// log tells of the early call.
TEST(TamberAdsSdkBeforeInitTest, ForwardingOperationsAreLoggedNoOps) {
    engine::Engine engine;
    sdk_test::LogCapture log;
    TamberAdsSdk::HideBanner();
    TamberAdsSdk::SetBannerPosition(AdsBannerPosition::Top);
    EXPECT_EQ(TamberAdsSdk::GetBannerSize().x, 0);
    EXPECT_FALSE(TamberAdsSdk::IsInterstitialReady());
    EXPECT_TRUE(log.contains("before InitAds"));
}

}  // namespace
