/*
 * Drives the local ad network through loading, showing, paying, rewarding and closing, and checks
 * what its overlay puts on screen. The fixture records the network's signals by name in one list,
 * while simulated time moves in small engine steps, so the delays need no real waiting. An ad has
 * to be loaded, and its latency has to pass, before it can be shown; a showing uses it up. The
 * overlay tests attach a view to the same network and look up its objects by path, and the last
 * test covers the settings text alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
        auto count = [this](const char* what) {
            // The signals pass different arguments after the ad id, so the handler takes whatever
            // follows and keeps just the event name.
            return [this, what](const std::string&, auto&&...) { events.push_back(what); };
        };
        // The four formats write into one list, so the order between events is kept but not which
        // format sent them; a test has to know that from what it loaded.
        for (auto* f : {&network->interstitial, &network->rewarded, &network->appOpen, &network->banner}) {
            f->loaded.add(count("loaded"));
            f->loadFailed.add(count("loadFailed"));
            f->displayFailed.add(count("displayFailed"));
            f->hidden.add(count("hidden"));
            f->revenuePaid.add(count("paid"));
            f->receivedReward.add(count("reward"));
        }
    }
    // Runs 0.05 s frames until the unscaled clock has moved on by s: advance(0.5) takes ten. The
    // small tolerance keeps a rounding error in the sum from adding an eleventh.
    void advance(double s) {
        double end = engine.time().unscaledTime + s;
        while (engine.time().unscaledTime < end - 1e-9) frames(1, 0.05);
    }

    std::shared_ptr<LocalAdNetwork> network;
    std::vector<std::string> events;
};

TEST_F(LocalAdNetworkTest, LoadsAfterTheLatencyAndInjectsFailures) {
    // failLoads is a number of loads still to fail: with 1 the first load fails and the second, a
    // few lines below, succeeds.
    network->settings().failLoads = 1;
    network->loadInterstitial("i1");
    advance(0.5);
    EXPECT_TRUE(events.empty());
    // Nothing had come after 0.5 s and the result is in after 0.9 s, so a failure waits for the
    // latency just as a success does.
    advance(0.4);
    EXPECT_EQ(events, std::vector<std::string>{"loadFailed"});
    network->loadInterstitial("i1");
    advance(0.9);
    EXPECT_TRUE(network->isInterstitialReady("i1"));
    // A fill rate of 0 leaves every request without an ad, so this load fails although failLoads
    // has been used up.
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
    // The revenue is reported when the ad appears, not when it closes.
    EXPECT_EQ(events.back(), "paid");
    // Closing is refused and returns false until the ad has been up for two seconds; 2.05 s later
    // the same call succeeds.
    EXPECT_FALSE(network->closeShownAd());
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
    // Together with the first three seconds this makes six, longer than the five a reward takes,
    // so a timer left running after the close would show up here.
    advance(3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 0);

    network->loadRewarded("r1");
    advance(1);
    network->showRewarded("r1");
    advance(5.1);
    EXPECT_TRUE(network->rewardEarned());
    EXPECT_TRUE(network->closeShownAd());
    // The reward has to be reported before the ad is hidden, so a listener that acts on hidden
    // already knows whether it was earned.
    std::vector<std::string> tail(events.end() - 2, events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"reward", "hidden"}));
}

// House ads the test hands over: a picture and a caption, and a look to draw them in.
struct StubHouseAds : platform::IHouseAds {
    platform::HouseAd next() override {
        // Counts the requests, so the test can tell a picture taken once a showing from one taken
        // every frame.
        ++asked;
        // The width of 8 is what the test later looks for to recognise this picture on the card.
        return {std::make_shared<engine::Texture2D>(8, 4), "Animal"};
    }
    platform::HouseAdLook look() const override { return night ? nightLook : platform::HouseAdLook{}; }
    int asked = 0;
    bool night = false;
    platform::HouseAdLook nightLook{{0, 0, 0, 0.97f}, {0.13f, 0.13f, 0.17f, 1}, {0.93f, 0.92f, 0.96f, 1}};
};

// Every text the overlay draws while it is on screen.
std::vector<std::string> textsShown() {
    std::vector<std::string> out;
    auto* canvas = engine::GameObject::find("AdsOverlayCanvas");
    // Before an overlay has been built there is no canvas, and the list stays empty.
    if (!canvas) return out;
    canvas->visit([&](engine::GameObject* g) {
        // Hidden objects are left out, so a text counts only when its whole chain of parents is
        // active.
        if (!g->activeInHierarchy()) return;
        if (auto* t = g->getComponent<engine::Text>(); t && !t->text().empty()) out.push_back(t->text());
    });
    return out;
}

TEST_F(LocalAdNetworkTest, HouseAdsTakeTheScreenShowNoInternalNameAndCloseWithTheirButton) {
    auto houseAds = std::make_shared<StubHouseAds>();
    network->setOverlay(std::make_unique<platform::AdOverlayView>(network, houseAds));
    // Gives the network a placement name that the loop over the shown texts can then prove is kept
    // off the screen.
    network->setPlacementHint([] { return std::string("TouchScreen"); });
    network->loadInterstitial("i1");
    network->createBanner("b1", platform::MediationBannerPosition::BottomCenter);
    network->showBanner("b1");
    advance(1);
    EXPECT_TRUE(network->bannerVisible("b1"));
    auto* strip = engine::GameObject::find("AdsOverlayCanvas/AdBannerBottom");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getComponent<engine::Image>()->color(), platform::HouseAdLook{}.surface);
    // The look changes between the banner and the interstitial, so the full screen ad has to ask
    // for it when it opens and not reuse the one the banner got.
    houseAds->night = true;
    network->showInterstitial("i1");
    frames(1);
    auto* full = engine::GameObject::find("AdsOverlayCanvas/AdFullScreen");
    ASSERT_TRUE(full);
    EXPECT_EQ(houseAds->asked, 2);  // one picture a showing
    EXPECT_EQ(full->getComponent<engine::Image>()->color(), houseAds->nightLook.backdrop);
    EXPECT_EQ(engine::GameObject::find("AdsOverlayCanvas/AdFullScreen/AdCard/AdPicture")
                  ->getComponent<engine::Image>()
                  ->sprite()
                  ->texture->width(),
              8);
    // A press on the ad is the UI's: the game beneath takes none of it.
    EXPECT_EQ(full->layer(), engine::LayerMask::nameToLayer("UI"));
    // The false lets the search return inactive objects too: the button already exists but stays
    // hidden until the ad may be closed.
    auto* close = engine::GameObject::findIn("AdsOverlayCanvas/AdFullScreen/AdCard/AdCloseButton", false);
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->activeInHierarchy());
    const auto shown = textsShown();
    // One frame into the showing slightly less than two seconds remain, and the countdown rounds
    // up to 2.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Close in 2"), shown.end())
        << testing::PrintToString(shown);
    for (const std::string& text : shown)
        for (const char* internal :
             {"TouchScreen", "Placement", platform::LocalAdNetwork::kNetworkName, "i1", "b1"})
            EXPECT_EQ(text.find(internal), std::string::npos) << text;
    advance(2.1);
    EXPECT_TRUE(close->activeInHierarchy());
    // Pressing the button has to end the showing in the network as well as hide the view, or the
    // next ad would find the screen still taken.
    close->getComponent<engine::Button>()->press();
    EXPECT_FALSE(network->showingFullScreen());
    EXPECT_FALSE(full->activeSelf());
    network->hideBanner("b1");
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(LocalAdNetworkTest, ARewardedHouseAdCountsDownToItsReward) {
    network->setOverlay(std::make_unique<platform::AdOverlayView>(network));
    network->loadRewarded("r1");
    advance(1);
    network->showRewarded("r1");
    frames(2);
    auto* countdown = engine::GameObject::find("AdsOverlayCanvas/AdFullScreen/AdCard/AdCountdown");
    ASSERT_TRUE(countdown);
    // Two frames in, a little under five seconds are left and are shown rounded up as 5.
    EXPECT_EQ(countdown->getComponent<engine::Text>()->text(), "Reward in 5");
    // Without house ads to show the card has its words and no picture.
    EXPECT_FALSE(
        engine::GameObject::findIn("AdsOverlayCanvas/AdFullScreen/AdCard/AdPicture", false)->activeSelf());
    EXPECT_TRUE(engine::GameObject::find("AdsOverlayCanvas/AdFullScreen/AdCard/AdCloseButton"))
        << "a rewarded ad may be left early, without its reward";
    advance(5.1);
    EXPECT_EQ(countdown->getComponent<engine::Text>()->text(), "Reward earned");
}

TEST(AdNetworkSettingsTest, ParsesTheCommandLineSpec) {
    platform::AdNetworkSettings s;
    std::string error;
    EXPECT_TRUE(s.parse("fill=0.5,latency=2,failLoads=3,failDisplays=1,rewarded=1,close=0", &error));
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);
    EXPECT_EQ(s.failLoads, 3);
    EXPECT_DOUBLE_EQ(s.rewardedLength, 1);
    // One case for each kind of mistake: no value, a value that is no number, an unknown name and
    // a negative time.
    for (const char* bad : {"fill", "fill=x", "nope=1", "latency=-1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(s.parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_DOUBLE_EQ(s.fillRate, 0.5);  // a bad setting changes nothing
}

}  // namespace
