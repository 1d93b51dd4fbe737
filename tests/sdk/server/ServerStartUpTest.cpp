// The session server logger in the splash scene's start-up: TamberSdk runs ServerLogger::Init first,
// the analytics fan-out reaches the server, and an app version not of the form 1.N stops start-up.
#include <gtest/gtest.h>

#include "platform/analytics/FakeAnalyticsService.h"
#include "sdk/SplashScene.h"
#include "sdk/TamberLogger.h"
#include "sdk/TamberSdk.h"
#include "tests/sdk/server/ServerTestSupport.h"

namespace {

using Tamber::ServerLogger;
using Tamber::TamberSdk;

class ServerStartUpTest : public server_test::ServerRunTest {
protected:
    // The splash scene's objects in their start order, with the app's version.
    void runSplash(const std::string& version) {
        startRun();
        engine::Object::destroy(logger->gameObject());
        frames(1);
        engine().get<Tamber::SdkState>().analytics = std::make_shared<platform::FakeAnalyticsService>();
        engine().get<engine::ApplicationInfo>().version = version;
        engine().scenes().registerScene("Splash", 0, [this](engine::Scene&) {
            logger = engine::GameObject::create("ServerLogger")->addComponent<ServerLogger>();
            engine::GameObject::create("TamberLogger")->addComponent<Tamber::TamberLogger>();
            engine::GameObject::create("SplashScene")->addComponent<Tamber::SplashScene>()->nextScene =
                "Splash";
        });
        engine().scenes().loadSceneNow("Splash");
        frames(1);
    }
};

TEST_F(ServerStartUpTest, StartUpSetsTheVersionCodeAndPlayEventsReachTheServer) {
    runSplash("1.4");
    ASSERT_TRUE(TamberSdk::isInitialized());
    EXPECT_EQ(logger->appVersion, 4);
    EXPECT_EQ(logger->appId, Tamber::TamberConfig::CONFIG().tamberAppId);
    client->serverAcceptsConnection("sock-1");
    EXPECT_EQ(sent("init_session").at(0)["version"], 4);

    frames(200);  // past the 3 s throttle of play events
    TamberSdk::LogPlay(Tamber::GameLoggerLevelPlayState::WIN, Tamber::ParamList{std::string("level"), 2});
    const auto logs = sent("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].dump(), R"({"level":"2","state":"WIN","event":"log_play"})");
}

TEST_F(ServerStartUpTest, AVersionNotOfTheFormOneDotNStopsTheLaterServices) {
    runSplash("0.1.0");
    EXPECT_FALSE(TamberSdk::isInitialized());
    EXPECT_TRUE(log.contains(ServerLogger::kVersionMessage));
}

}  // namespace
