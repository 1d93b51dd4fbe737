/*
 * Drives the game's ad controller over a fake mediation SDK and checks both ends of a request: the
 * call that reaches the SDK and the parameter list that reaches the analytics recorder. The
 * fixture puts the logger, remote settings, initialised facade and current picture in place before
 * it creates the controller. One test walks a table of placements; the other turns off the game's
 * own switch, then the remote ones, and counts what still gets through.
 */
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "engine/core/GameObject.h"
#include "game/storage/GameManager.h"
#include "sdk/RemoteConfig.h"
#include "tests/ads/AdsTestSupport.h"

namespace {

using namespace Tamber;
using hueworks::AdsController;

class AdsControllerTest : public ads_test::AdsTest {
protected:
    AdsControllerTest() {
        startLogging();
        // timeInstall is in seconds while nowMs is in milliseconds. An install 1000 s old is past
        // the waits that the facade applies to a fresh one, so they refuse nothing here.
        state().timeInstall = nowMs / 1000 - 1000;
        RemoteConfig rc;
        rc.timeBetweenShowInterstitial = 0;  // every request reaches the facade's ready test
        state().setRemote(rc);
        initAds();
        // The facade asks the SDK whether an ad is ready before showing it. Without these two ids
        // in the fake's set, no show call would be recorded.
        for (const std::string* id : {&config().mediationInterstitial, &config().mediationRewarded})
            sdk->ready.insert(*id);
        auto* gm = engine::GameObject::create("GameManager")->addComponent<hueworks::GameManager>();
        gm->category = "Animal";
        gm->pictureName = "1_1";
        controller = engine::GameObject::create("AdsController")->addComponent<AdsController>();
        // One frame lets the new components start before a test calls them.
        frames(1);
    }
    AdsController* controller = nullptr;
};

TEST_F(AdsControllerTest, EveryPlacementOperationSendsItsParameters) {
    struct Case {
        const char* placement;
        std::function<void(AdsController&, const char*)> call;
        ParamList params;  // before the six appended elements
        const char* show;  // the SDK call expected ("" = none)
    };
    const std::string picture = "Animal_1_1";  // category + "_" + picture name
    const Case cases[] = {
        {"GameStart",
         [](AdsController& a, const char* p) { a.showAdsInterInGame(p); },
         {std::string("Picture"), picture},
         "showInterstitial"},
        {"TouchScreen",
         [](AdsController& a, const char* p) { a.showAdsInterInGameTouch(p); },
         {std::string("Picture_Touch"), picture},
         "showInterstitial"},
        {"Replay",
         [](AdsController& a, const char* p) { a.showAdsGameEnd(p); },
         {std::string("GameEnd"), picture},
         "showInterstitial"},
        {"Restart",
         [](AdsController& a, const char* p) { a.showAdsMyWork(p); },
         {std::string("MyWork"), std::string("PopupProgress")},
         "showInterstitial"},
        {"LibraryTab_Home",
         [](AdsController& a, const char* p) { a.showAdsHome(p); },
         {std::string("Home")},
         "showInterstitial"},
        {"Game_GetBombSkill",
         [](AdsController& a, const char* p) {
             a.showReward(nullptr, p, {std::string("skill"), std::string("bomb")});
         },
         {std::string("skill"), std::string("bomb")},
         "showRewarded"},
        {"FreeTool", [](AdsController& a, const char* p) { a.showReward(nullptr, p); }, {}, "showRewarded"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.placement);
        advance(3.1);  // past the analytics throttle
        // The fake keeps its calls for the whole test, so each row compares against the count just
        // before its own request. Reading the total alone would mix in the earlier rows.
        std::size_t before = sdk->callsStartingWith(tc.show).size();
        tc.call(*controller, tc.placement);
        EXPECT_EQ(sdk->callsStartingWith(tc.show).size(), before + 1);
        ASSERT_FALSE(recorder.calls.empty());
        ParamList expected = tc.params;
        const char* type = std::string(tc.show) == "showRewarded" ? "REWARDED" : "INTERSTITIAL";
        // Three name and value pairs follow the placement's own parameters. For LibraryTab_Home
        // the full list is Picture-free: "Home", then type INTERSTITIAL, state SHOW, placement
        // LibraryTab_Home, seven elements in that order.
        expected.insert(expected.end(),
                        {std::string("type"), std::string(type), std::string("state"), std::string("SHOW"),
                         std::string("placement"), std::string(tc.placement)});
        EXPECT_EQ(recorder.calls.back().params, expected);
        // Closes the ad just shown, through the event of its own format, so the next row does not
        // start with one still open.
        if (std::string(tc.show) == "showRewarded")
            sdk->rewarded.hidden.raise(config().mediationRewarded, {});
        else
            sdk->interstitial.hidden.raise(config().mediationInterstitial, {});
    }
}

TEST_F(AdsControllerTest, TheGamesSwitchAndTheRemoteSwitches) {
    // With the game's switch off a reward is granted inside the call itself, so the vector can be
    // read straight away, while banners and interstitials are dropped before they reach the SDK.
    controller->setIsShowAds(false);
    std::vector<bool> rewards;
    controller->showReward([&](bool r) { rewards.push_back(r); }, "Unlock Picture");
    controller->showBannerBottom();
    controller->showAdsInterInGame("GameStart");
    EXPECT_EQ(rewards, std::vector<bool>{true});
    EXPECT_TRUE(sdk->callsStartingWith("showBanner").empty());
    EXPECT_TRUE(sdk->callsStartingWith("showInterstitial").empty());
    EXPECT_TRUE(recorder.calls.empty());  // nothing logged for a granted reward

    controller->setIsShowAds(true);
    // Starts from a copy of the settings in force, which keeps the fixture's zero gap between
    // interstitials; a new RemoteConfig would bring back the default one.
    RemoteConfig rc = RemoteConfig::CONFIG();
    rc.enableShowInterHome = false;
    rc.enableShowInterInGame = false;
    state().setRemote(rc);
    controller->showAdsHome("MyWorkTab_Home");
    controller->showAdsInterInGameTouch("TouchScreen");
    EXPECT_TRUE(sdk->callsStartingWith("showInterstitial").empty());
    // The two remote switches cover the home and in-game placements only. The My Work placement
    // still shows, and it is the first interstitial of this test, hence the count of 1.
    controller->showAdsMyWork("Delete");
    EXPECT_EQ(sdk->callsStartingWith("showInterstitial").size(), 1u);
    controller->showBannerTop();
    controller->hideBanner();
    // Counts by prefix, so the hideBanner call is not included, and the bottom banner refused
    // earlier left no trace.
    EXPECT_EQ(sdk->callsStartingWith("showBanner").size(), 1u);
}

}  // namespace
