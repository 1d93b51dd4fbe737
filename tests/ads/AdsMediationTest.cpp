/*
 * Exercises the mediation layer directly, below the facade's caps and switches: tests raise the
 * fake SDK's events by hand and read back the calls it recorded. They cover the loads at startup,
 * the timing of retries, what the end of an ad reports to its caller, the choice of banner and the
 * reporting of paid impressions. Each test runs initAds before it uses the manager, and sets any
 * configuration that startup must see before that.
 */
#include <gtest/gtest.h>

#include "tests/ads/AdsTestSupport.h"

namespace {

using namespace Tamber;

class AdsMediationTest : public ads_test::AdsTest {
protected:
    // The cast is unchecked: it relies on the facade's manager being an AdsMediation, which is why
    // the tests call initAds first.
    AdsMediation& mediation() { return *static_cast<AdsMediation*>(TamberAdsSdk::adsManager()); }
    // The text must match the fake's record exactly, since count() compares whole strings.
    std::string loadInter() { return "loadInterstitial " + config().mediationInterstitial; }
    // Reports a failed load as the SDK would. The retry that follows is timed, so a test has to
    // advance the clock to see it.
    void failInterstitial() {
        sdk->interstitial.loadFailed.raise(config().mediationInterstitial,
                                           {platform::MediationErrorCode::NoFill, ""});
    }
};

TEST_F(AdsMediationTest, InitialisesWithTheKeyAndLoadsEveryFormat) {
    initAds();
    EXPECT_EQ(sdk->sdkKey, config().mediationSdkKey);
    const auto& c = config();
    // The comparison covers order as well as content. The banner is created, coloured and hidden
    // during startup, so nothing is visible until ShowBanner is called.
    std::vector<std::string> expected{"initialize",
                                      "loadInterstitial " + c.mediationInterstitial,
                                      "loadRewarded " + c.mediationRewarded,
                                      "createBanner " + c.mediationBannerBottom + " bottom",
                                      "bannerColor " + c.mediationBannerBottom + " clear",
                                      "hideBanner " + c.mediationBannerBottom,
                                      "loadAppOpen " + c.mediationAppOpen};
    EXPECT_EQ(sdk->calls, expected);  // no top banner id in the defaults
    EXPECT_FALSE(mediation().hasTopBanner);
}

TEST_F(AdsMediationTest, LoadFailuresBackOffAndASuccessResetsIt) {
    initAds();
    // The wait doubles with each failure in a row and stops growing at 64 s: the seventh would be
    // 128 s but stays at 64.
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    for (double d : delays) {
        SCOPED_TRACE(d);
        failInterstitial();
        std::size_t before = count(loadInter());
        // The two steps bracket the due time. For a delay of 8 s there is no load by 7.8 s and
        // exactly one by 8.1 s; both margins are wider than the 0.05 s frames that advance() uses.
        advance(d - 0.2);
        EXPECT_EQ(count(loadInter()), before);
        advance(0.3);
        EXPECT_EQ(count(loadInter()), before + 1);
    }
    sdk->interstitial.loaded.raise(config().mediationInterstitial, {});
    EXPECT_EQ(mediation().interstitialRetryAttempt(), 0);
    // After a success the next failure counts as the first again, so its retry comes after 2 s,
    // not 64.
    failInterstitial();
    std::size_t before = count(loadInter());
    advance(2.1);
    EXPECT_EQ(count(loadInter()), before + 1);
}

TEST_F(AdsMediationTest, OnlyOneRetryIsEverPending) {
    initAds();
    std::size_t before = count(loadInter());
    failInterstitial();
    advance(1);
    failInterstitial();  // replaces the 2 s retry with a 4 s one from now
    // The second failure came at 1 s, so its retry is due at 5 s. This step ends at 4.8 s, well
    // past the 2 s mark where the first retry would have fired had it survived.
    advance(3.8);
    EXPECT_EQ(count(loadInter()), before);
    advance(0.4);
    EXPECT_EQ(count(loadInter()), before + 1);
    // Longer than the 64 s maximum delay, so a second pending retry would have shown itself by
    // now.
    advance(70);
    EXPECT_EQ(count(loadInter()), before + 1);
}

// An ad that fails to display is loaded again within the same event, with no back-off, and its
// callback is dropped. Callers therefore cannot rely on hearing back after every show.
TEST_F(AdsMediationTest, DisplayFailureReloadsAndNeverCallsBack) {
    initAds();
    bool closed = false, rewarded = false;
    mediation().ShowInterstitial([&] { closed = true; });
    std::size_t before = count(loadInter());
    sdk->interstitial.displayFailed.raise(config().mediationInterstitial,
                                          {platform::MediationErrorCode::AdDisplayFailed, ""}, {});
    EXPECT_EQ(count(loadInter()), before + 1);
    mediation().ShowRewarded([&](bool) { rewarded = true; });
    std::string loadRew = "loadRewarded " + config().mediationRewarded;
    before = count(loadRew);
    sdk->rewarded.displayFailed.raise(config().mediationRewarded,
                                      {platform::MediationErrorCode::AdDisplayFailed, ""}, {});
    EXPECT_EQ(count(loadRew), before + 1);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(rewarded);
}

TEST_F(AdsMediationTest, RewardedReportsWhetherTheRewardCameBeforeDismissal) {
    initAds();
    const std::string& id = config().mediationRewarded;
    std::vector<bool> results;
    mediation().ShowRewarded([&](bool r) { results.push_back(r); });
    // Dismissal without a reward event reports false. It must not affect the next show, which has
    // its own result.
    sdk->rewarded.hidden.raise(id, {});  // closed early
    mediation().ShowRewarded([&](bool r) { results.push_back(r); });
    sdk->rewarded.receivedReward.raise(id, {"coin", 1}, {});
    // The reward and the dismissal are two events but give one result: the list ends with two
    // entries for two shows.
    sdk->rewarded.hidden.raise(id, {});
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdsMediationTest, BannerPositionSelection) {
    TamberConfig c = TamberConfig::defaults();
    // Set before initAds because banners are created at startup; the empty id means no top banner
    // exists for the rest of the test.
    c.mediationBannerTop = "";
    state().setConfig(c);
    initAds();
    struct Case {
        AdsBannerPosition position;
        std::string shows;
    };
    // The rows depend on their order. Center keeps the choice made before it, so it gives the
    // empty id after Top and the bottom banner after TopLeft, which itself selects the bottom one.
    const Case cases[] = {
        {AdsBannerPosition::Top, ""},  // no top banner: the empty id is asked for
        {AdsBannerPosition::Center, ""},
        {AdsBannerPosition::Bottom, c.mediationBannerBottom},
        {AdsBannerPosition::TopLeft, c.mediationBannerBottom},
        {AdsBannerPosition::Center, c.mediationBannerBottom},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(static_cast<int>(tc.position));
        mediation().SetBannerPosition(tc.position);
        mediation().ShowBanner();
        EXPECT_EQ(sdk->calls.back(), "showBanner " + tc.shows);
    }
    EXPECT_EQ(mediation().GetBannerSize().x, 320);
    // The device type is looked up on each call: the width goes from 320 to 728 without a new
    // initialisation.
    sdk->tablet = true;
    EXPECT_EQ(mediation().GetBannerSize().x, 728);
}

TEST_F(AdsMediationTest, AppOpenLoadsWhenNotReadyAndCallsBackOnHide) {
    initAds();
    const std::string& id = config().mediationAppOpen;
    int closed = 0;
    // With nothing ready the request turns into a load and this callback is discarded. It does not
    // run when a later ad closes, which is why the count below is 1 and not 2.
    mediation().ShowAppOpen([&] { ++closed; });
    EXPECT_EQ(sdk->calls.back(), "loadAppOpen " + id);
    EXPECT_EQ(closed, 0);
    sdk->ready.insert(id);
    mediation().ShowAppOpen([&] { ++closed; });
    EXPECT_EQ(sdk->calls.back(), "showAppOpen " + id);
    sdk->appOpen.hidden.raise(id, {});
    EXPECT_EQ(closed, 1);

    TamberConfig c = TamberConfig::defaults();
    c.mediationAppOpen = "";  // app-open off: the callback runs at once
    // The configuration is read at the time of the call, so this change takes effect after
    // startup.
    state().setConfig(c);
    mediation().ShowAppOpen([&] { ++closed; });
    EXPECT_EQ(closed, 2);
}

TEST_F(AdsMediationTest, PaidImpressionGoesToAnalyticsAndAttribution) {
    initAds();
    platform::MediationAdInfo info{"unit1", "INTER", "LocalNetwork", "Victory", 0.0015};
    sdk->interstitial.revenuePaid.raise("unit1", info);
    auto e = analytics->events().back();
    EXPECT_EQ(e.name, "ad_impression");
    using V = std::variant<std::string, std::int64_t, double>;
    // Parameters are compared by position, and as variants: a value equal in meaning but held as
    // another type would not match. The placement is not among them; it goes to attribution only.
    std::vector<std::pair<std::string, V>> expected{{"ad_platform", std::string(AdsMediation::kPlatformName)},
                                                    {"ad_source", std::string("LocalNetwork")},
                                                    {"ad_unit_name", std::string("unit1")},
                                                    {"ad_format", std::string("INTER")},
                                                    {"value", 0.0015},
                                                    {"currency", std::string("USD")}};
    // Stops the test on a size mismatch, before the loop could index past the end of the shorter
    // list.
    ASSERT_EQ(e.parameters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(e.parameters[i].name, expected[i].first);
        EXPECT_EQ(e.parameters[i].value, expected[i].second);
    }
    ASSERT_EQ(attribution->adRevenue.size(), 1u);
    const auto& r = attribution->adRevenue[0];
    EXPECT_EQ(r.source, AdsMediation::kAttributionSource);
    EXPECT_EQ(r.placement, "Victory");
    EXPECT_EQ(r.adUnit, "unit1");
    EXPECT_EQ(r.currency, "USD");
}

}  // namespace
