#include "sdk/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/io/Log.h"

namespace Tamber {

engine::Ref<SceneManager> SceneManager::INSTANCE;

void SceneManager::ChangeScene(std::string scene) {
    isChangeScene = true;
    oldScene = currentScene;
    currentScene = scene;
    StartChangeScene(scene);
}

void SceneManager::BackScene() {
    if (oldScene == currentScene) oldScene = "Splash";
    ChangeScene(oldScene);
}

void SceneManager::ReloadScene() { StartChangeScene(currentScene); }

void SceneManager::StartChangeScene(const std::string& sceneName) {
    auto op = engine::Engine::current().scenes().loadSceneAsync(sceneName);
    if (!op) {
        // Nothing will load, so nothing is in progress.
        engine::Log::error("Tamber::SceneManager: cannot load scene '{}'", sceneName);
        isChangeScene = false;
        return;
    }
    auto done = [this, op] {
        if (!op->isDone() || op->progress() < 1.0f) return false;
        isChangeScene = false;
        return true;
    };
    if (done()) return;
    everyFixedStep([done] { return !done(); });
}

}  // namespace Tamber
