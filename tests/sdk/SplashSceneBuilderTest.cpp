/*
 * Runs the scene made by hueworks::buildSplashScene from load to the change to "GameMenu", with
 * fake ad, socket and analytics services. The fakes go in before the load, so that the start-up
 * finds them instead of real ones.
 */
#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "ads/AdsState.h"
#include "engine/core/GameObject.h"
#include "engine/io/ApplicationInfo.h"
#include "platform/ads/FakeMediationSdk.h"
#include "platform/socketio/FakeSocketIoClient.h"
#include "scenes/SplashScene.h"
#include "sdk/SplashScene.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "sdk/server/ServerSettings.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

// The real splash scene: services start, the shared objects survive, and "GameMenu" follows.
class SplashSceneBuilderTest : public sdk_test::SdkTest {};

TEST_F(SplashSceneBuilderTest, BuildsStartsAndMovesOn) {
    engine.get<engine::ApplicationInfo>().version = "1.20";  // as the program gives it (the server checks it)
    Tamber::AdsState::get().mediationSdk = std::make_shared<platform::FakeMediationSdk>();
    engine.get<Tamber::ServerSettings>().clientFactory = [] {
        return std::make_unique<platform::FakeSocketIoClient>();
    };
    engine.scenes().registerScene("Splash", 0, hueworks::buildSplashScene);
    // The empty builder adds no objects, so whatever is found in this scene later was carried over
    // from the splash.
    engine.scenes().registerScene("GameMenu", 1, [](engine::Scene&) {});
    engine.scenes().loadSceneNow("Splash");
    EXPECT_TRUE(engine::GameObject::find("SplashCanvas/Title"));
    // The services start in the first frame, not while the scene is built.
    frames(1);
    EXPECT_TRUE(Tamber::TamberSdk::isInitialized());
    EXPECT_EQ(Tamber::TamberLogger::Instance->loggerCount(), 3u);  // analytics, attribution, session server
    while (engine.time().time < 3.2) frames(1);
    // After 3.2 seconds of game time the change is over. The canvas belonged to the splash and
    // went with it.
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
    EXPECT_TRUE(engine::GameObject::find("TamberLogger"));
    EXPECT_TRUE(engine::GameObject::find("AdsController"));
    EXPECT_TRUE(engine::GameObject::find("TamberAppOpen"));
    EXPECT_FALSE(engine::GameObject::find("SplashCanvas"));
}

}  // namespace
