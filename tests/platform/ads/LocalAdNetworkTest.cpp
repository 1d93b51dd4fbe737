/*
 * Checks the local ad network by its events: each test loads an ad, lets engine time pass, shows
 * or closes the ad and compares what was reported. The events of all four ad formats go into one
 * list of short names, so order can be tested as well as count. Loads finish only as time
 * advances, while showing and closing report at once. One test adds the overlay and closes an ad
 * through its button, and the last reads settings from text.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/ads/AdOverlayView.h"
#include "platform/ads/LocalAdNetwork.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::LocalAdKind;
using platform::LocalAdNetwork;

class LocalAdNetworkTest : public testing_support::EngineTest {
protected:
    LocalAdNetworkTest() {
        network = std::make_shared<LocalAdNetwork>(platform::AdNetworkSettings{}, nullptr);
        // Makes a handler that notes only the event's name. The open parameter list takes whatever
        // an event passes after its first string, so one handler fits every event here.
        auto count = [this](const char* what) {
            return [this, what](const std::string&, auto&&...) { events.push_back(what); };
        };
        for (auto* f : {&network->interstitial, &network->rewarded, &network->appOpen, &network->banner}) {
            f->loaded.add(count("loaded"));
            f->loadFailed.add(count("loadFailed"));
            f->displayFailed.add(count("displayFailed"));
            f->hidden.add(count("hidden"));
            f->revenuePaid.add(count("paid"));
            f->receivedReward.add(count("reward"));
        }
    }
    // Runs frames of 0.05 s until the engine clock has moved by s, so 2.05 takes 41 frames. The
    // tiny margin keeps rounding in the sum from adding one frame more.
    void advance(double s) {
        double end = engine.time().unscaledTime + s;
        while (engine.time().unscaledTime < end - 1e-9) frames(1, 0.05);
    }

    std::shared_ptr<LocalAdNetwork> network;
    std::vector<std::string> events;
};

TEST_F(LocalAdNetworkTest, LoadsAfterTheLatencyAndInjectsFailures) {
    // The number is used up as loads fail: this load fails and the next one succeeds. The failure
    // also waits for the latency, so nothing is reported after 0.5 s and it is there by 0.9 s.
    network->settings().failLoads = 1;
    network->loadInterstitial("i1");
    advance(0.5);
    EXPECT_TRUE(events.empty());
    advance(0.4);
    EXPECT_EQ(events, std::vector<std::string>{"loadFailed"});
    network->loadInterstitial("i1");
    advance(0.9);
    EXPECT_TRUE(network->isInterstitialReady("i1"));
    // With a fill rate of 0 no request gets an ad, whatever failLoads says.
    network->settings().fillRate = 0;
    network->loadRewarded("r1");
    advance(0.9);
    EXPECT_FALSE(network->isRewardedReady("r1"));
    EXPECT_EQ(events.back(), "loadFailed");
}

TEST_F(LocalAdNetworkTest, InterstitialClosesOnlyAfterTwoSecondsAndPays) {
    network->loadInterstitial("i1");
    advance(1);
    network->settings().failDisplays = 1;
    network->showInterstitial("i1");
    EXPECT_EQ(events.back(), "displayFailed");
    EXPECT_FALSE(network->isInterstitialReady("i1"));  // a failed display uses the ad up
    network->loadInterstitial("i1");
    advance(1);
    network->showInterstitial("i1");
    // The payment is reported when the ad is shown, without waiting for it to close.
    EXPECT_EQ(events.back(), "paid");
    EXPECT_FALSE(network->closeShownAd());
    // One 0.05 s frame beyond the two seconds, so the close no longer falls short of the limit.
    advance(2.05);
    EXPECT_TRUE(network->closeShownAd());
    EXPECT_EQ(events.back(), "hidden");
    network->showInterstitial("i1");
    EXPECT_EQ(events.back(), "displayFailed");  // not loaded again yet
}

TEST_F(LocalAdNetworkTest, RewardedGrantsOnlyWhenWatchedToTheEnd) {
    network->loadRewarded("r1");
    advance(1);
    network->showRewarded("r1");
    advance(3);
    EXPECT_TRUE(network->closeShownAd());  // early close: no reward
    // Together with the first 3 s this is longer than the full ad, so a reward still running on
    // after the early close would show up here.
    advance(3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);

    network->loadRewarded("r1");
    advance(1);
    network->showRewarded("r1");
    advance(5.1);
    // The reward counts as earned while the ad is still open. In the list it must come before
    // "hidden", so a listener knows of it when the ad goes away.
    EXPECT_TRUE(network->rewardEarned());
    EXPECT_TRUE(network->closeShownAd());
    std::vector<std::string> tail(events.end() - 2, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"reward", "hidden"}));
}

TEST_F(LocalAdNetworkTest, OverlayTakesTheScreenAndClosesWithItsButton) {
    network->setOverlay(std::make_unique<platform::AdOverlayView>(network));
    network->loadInterstitial("i1");
    network->createBanner("b1", platform::MediationBannerPosition::BottomCenter);
    network->showBanner("b1");
    // Long enough for both the interstitial and the banner to get past the load latency.
    advance(1);
    EXPECT_TRUE(network->bannerVisible("b1"));
    auto* strip = engine::GameObject::find("AdsOverlayCanvas/AdBannerBottom");
    ASSERT_TRUE(strip);
    network->showInterstitial("i1");
    frames(1);
    auto* full = engine::GameObject::find("AdsOverlayCanvas/AdFullScreen");
    ASSERT_TRUE(full);
    // The button exists from the start but is hidden, so it needs the search that also finds
    // inactive objects.
    auto* close = engine::GameObject::findIn("AdsOverlayCanvas/AdFullScreen/AdCloseButton", false);
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->activeInHierarchy());
    advance(2.1);
    EXPECT_TRUE(close->activeInHierarchy());
    // The button takes the same way out as closeShownAd. The full-screen object is only hidden, so
    // the pointer to it can still be read.
    close->getComponent<engine::Button>()->press();
    EXPECT_FALSE(network->showingFullScreen());
    EXPECT_FALSE(full->activeSelf());
    network->hideBanner("b1");
    EXPECT_FALSE(strip->activeSelf());
}

TEST(AdNetworkSettingsTest, ParsesTheCommandLineSpec) {
    platform::AdNetworkSettings s;
    std::string error;
    EXPECT_TRUE(s.parse("fill=0.5,latency=2,failLoads=3,failDisplays=1,rewarded=1,close=0", &error));
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.failLoads, 3);
    EXPECT_DOUBLE_EQ(s.rewardedLength, 1);
    // One example of each kind of mistake: no value, a value that is no number, an unknown name
    // and a negative time.
    for (const char* bad : {"fill", "fill=x", "nope=1", "latency=-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(s.parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);  // a bad setting changes nothing
}

}  // namespace
