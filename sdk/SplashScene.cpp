/*
 * Starts the SDK, waits for a timer and then requests the next scene. awake must run before start,
 * because RuntimeInit starts the services only once splashCreated is set.
 */
#include "sdk/SplashScene.h"

#include "engine/log/Log.h"
#include "sdk/SceneManager.h"
#include "sdk/SdkState.h"
#include "sdk/TamberSdk.h"

namespace Tamber {

bool SplashScene::isInitialized() {
    return SdkState::get().splashCreated;
}

void SplashScene::awake() {
    SdkState::get().splashCreated = true;
}

void SplashScene::start() {
    TamberSdk::RuntimeInit();
    invoke(timeLoading, [this] { _loadingComplete = true; });
    _initComplete = true;
}

void SplashScene::update() {
    if (!_loadingComplete || !_initComplete) return;
    // Both flags drop before the request, so later frames do not request the scene again.
    _loadingComplete = false;
    _initComplete = false;
    if (SceneManager::INSTANCE)
        SceneManager::INSTANCE->ChangeScene(nextScene);
    else
        engine::Log::error("SplashScene: no Tamber::SceneManager in the scene; cannot load {}", nextScene);
}

}  // namespace Tamber
