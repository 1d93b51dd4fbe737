/*
 * Connects scene names and build indices to their builders, and turns the game's options into
 * service settings. startUp works through the options in order and stops at the first bad one;
 * whatever it had stored by then stays stored.
 */
#include "scenes/SceneRegistry.h"

#include "ads/HouseAdPictures.h"
#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/log/Log.h"
#include "game/daily/Today.h"
#include "platform/ServiceSettings.h"
#include "platform/socketio/SocketIoUrl.h"
#include "scenes/DemoScene.h"
#include "scenes/GameMenuScene.h"
#include "scenes/GameScene.h"
#include "scenes/SettingScene.h"
#include "scenes/SplashScene.h"
#include "scenes/TutorialScene.h"
#include "sdk/TamberConfig.h"
#include "sdk/server/ServerSettings.h"

namespace hueworks {

void registerScenes(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.registerScene(kSplashSceneName, kSplashBuildIndex, buildSplashScene);
    scenes.registerScene(kGameMenuSceneName, kGameMenuBuildIndex, buildGameMenuScene);
    scenes.registerScene(kGameSceneName, kGameSceneBuildIndex, buildGameScene);
    scenes.registerScene(kTutorialSceneName, kTutorialBuildIndex, buildTutorialScene);
    scenes.registerScene(kSettingSceneName, kSettingSceneBuildIndex, buildSettingScene);
    // The engine's own demo, kept for the host's tests.
    scenes.registerScene("Demo", 90, buildDemoScene);
    scenes.registerScene("DemoPlay", 91, buildDemoPlayScene);
}

bool startUp(engine::Engine& engine, const GameOptions& options, std::string* error) {
    const EditionDeployment& deployment = deploymentOf(options.edition);
    engine.get<engine::ApplicationInfo>().edition = deployment.name;
    auto& services = engine.get<platform::ServiceSettings>();
    services.remoteConfig = options.remoteConfig;
    services.adNetwork = deployment.adNetwork;
    services.houseAds = std::make_shared<HouseAdPictures>();
    // An empty option skips parsing and leaves the ad settings as they were. A malformed one fails
    // in every edition, even one without an ad network; a valid one there only earns the warning
    // below.
    if (!options.adNetwork.empty() && !services.ads.parse(options.adNetwork, error)) {
        if (error) *error = "--ad-network: " + *error;
        return false;
    }
    if (!options.adNetwork.empty() && !deployment.adNetwork)
        engine::Log::warning("--ad-network: the {} edition has no ad network; the setting has no effect",
                             deployment.name);
    if (!options.serverAddress.empty()) {
        std::string why;
        // The parse only checks the address here; the text is stored as it was given. The reason
        // goes into a local string because error may be null.
        if (!platform::SocketIoUrl::parse(options.serverAddress, &why)) {
            if (error) *error = "--server: " + why;
            return false;
        }
        engine.get<Tamber::ServerSettings>().addressOverride = options.serverAddress;
    }
    if (options.date) Today::fix(options.date);
    // Without its own resource the desktop edition would run with advertising on.
    if (!Tamber::TamberConfig::RuntimeInitFrom(deployment.configResource) && !deployment.adNetwork)
        engine::Log::warning("The {} edition's deployment resource {} is missing; the built-in defaults hold",
                             deployment.name, deployment.configResource);
    return true;
}

}  // namespace hueworks
