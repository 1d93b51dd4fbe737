// The two editions as start-up deploys them. The desktop one reads its free-ads deployment and runs the
// mediation SDK with no ad network: no request of the ads facade ever draws anything or logs an ad, and
// every reward is granted at once. The phone one reads the phone deployment and the local network shows
// the placements' ads. Both ship the same deployment values but for the free-ads switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsState.h"
#include "ads/TamberAdsSdk.h"
#include "engine/core/GameObject.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/ServiceSettings.h"
#include "scenes/SceneRegistry.h"
#include "sdk/ResourceText.h"
#include "sdk/TamberConfig.h"
#include "sdk/TamberLogger.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using Tamber::TamberAdsSdk;

class EditionTest : public sdk_test::SdkTest {
protected:
    // Start-up of the edition, the SDK started long after the install (no time cap holds an ad back),
    // then the ads as the splash starts them.
    void deploy(hueworks::Edition edition) {
        hueworks::GameOptions options;
        options.edition = edition;
        std::string error;
        ASSERT_TRUE(hueworks::startUp(engine, options, &error)) << error;
        state().timeInstall = nowMs / 1000 - 1000;
        state().isInitialized = true;
        state().analyticsInitialized = true;
        engine::GameObject::create("TamberLogger")
            ->addComponent<Tamber::TamberLogger>()
            ->AddLogger(&recorder);
        TamberAdsSdk::InitAds();
        advance(3);  // initialised, first loads answered
    }
    void advance(double seconds) {
        const double end = engine.time().unscaledTime + seconds;
        while (engine.time().unscaledTime < end - 1e-9) frames(1, 0.05);
    }
    void resume() {
        engine.setApplicationPause(true);
        frames(1);
        engine.setApplicationPause(false);
        frames(1);
    }
    std::size_t adEvents() const {
        std::size_t n = 0;
        for (const auto& c : recorder.calls) n += c.name.rfind("log_ads", 0) == 0 || c.what == "LogAdRevenue";
        return n;
    }
    sdk_test::RecordingLogger recorder;
};

TEST_F(EditionTest, TheDesktopEditionShowsNoAdvertisementAndGrantsEveryRewardAtOnce) {
    deploy(hueworks::Edition::Desktop);
    EXPECT_EQ(engine.get<engine::ApplicationInfo>().edition, "desktop");
    EXPECT_TRUE(Tamber::TamberConfig::CONFIG().freeAds);
    EXPECT_FALSE(TamberAdsSdk::AreBannersOn());

    EXPECT_TRUE(
        TamberAdsSdk::ShowInterstitial("GameStart", {std::string("Picture"), std::string("Animal_1_1")}));
    std::vector<bool> rewards;
    for (const char* placement : {"Unlock Picture", "Game_GetBombSkill", "FreeTool"})
        TamberAdsSdk::ShowRewarded([&](bool earned) { rewards.push_back(earned); }, placement);
    EXPECT_EQ(rewards, (std::vector<bool>{true, true, true}));
    TamberAdsSdk::ShowBanner(Tamber::AdsBannerPosition::Bottom);
    // Focus lost and found, twice and far apart: the app-open requests find no fill.
    frames(1);
    resume();
    advance(40);
    resume();
    advance(70);  // the adapter's load retries come and go without fill
    EXPECT_FALSE(TamberAdsSdk::IsInterstitialReady());
    EXPECT_FALSE(TamberAdsSdk::IsRewardedReady());
    EXPECT_EQ(engine::GameObject::findIn("AdsOverlayCanvas", false), nullptr) << "nothing was ever drawn";
    EXPECT_EQ(adEvents(), 0u);
}

TEST_F(EditionTest, ThePhoneEditionShowsThePlacementsAdsThroughTheLocalNetwork) {
    deploy(hueworks::Edition::Phone);
    EXPECT_EQ(engine.get<engine::ApplicationInfo>().edition, "phone");
    EXPECT_FALSE(Tamber::TamberConfig::CONFIG().freeAds);
    EXPECT_TRUE(TamberAdsSdk::AreBannersOn());
    TamberAdsSdk::ShowBanner(Tamber::AdsBannerPosition::Bottom);
    ASSERT_TRUE(
        TamberAdsSdk::ShowInterstitial("GameStart", {std::string("Picture"), std::string("Animal_1_1")}));
    frames(1);
    auto* card = engine::GameObject::find("AdsOverlayCanvas/AdFullScreen");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_TRUE(engine::GameObject::find("AdsOverlayCanvas/AdBannerBottom"));
    EXPECT_GT(adEvents(), 0u);
}

TEST(EditionDeployments, TheShippedDeploymentsDifferInTheFreeAdsSwitchAlone) {
    engine::Engine engine;
    auto read = [](hueworks::Edition edition) {
        const char* path = hueworks::deploymentOf(edition).configResource;
        auto text = Tamber::loadResourceText(path);
        EXPECT_TRUE(text) << path;
        return Tamber::TamberConfig::parse(text.value_or(""), path);
    };
    Tamber::TamberConfig desktop = read(hueworks::Edition::Desktop), phone = read(hueworks::Edition::Phone);
    EXPECT_TRUE(desktop.freeAds);
    EXPECT_FALSE(phone.freeAds);
    desktop.freeAds = phone.freeAds;
    EXPECT_EQ(desktop.toJson(), phone.toJson()) << "analytics, attribution and the server see one game";
    EXPECT_EQ(hueworks::parseEdition("phone"), hueworks::Edition::Phone);
    EXPECT_EQ(hueworks::parseEdition("tablet"), std::nullopt);
}

}  // namespace
