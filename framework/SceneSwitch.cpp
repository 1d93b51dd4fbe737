#include "framework/SceneSwitch.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace TamberCommon {

void SceneSwitch::ChangeScene(engine::Behaviour& owner, std::string scene) {
    isChangeScene = true;
    oldScene = currentScene;
    currentScene = scene;
    StartChangeScene(owner, scene);
}

void SceneSwitch::BackScene(engine::Behaviour& owner) {
    if (oldScene == currentScene) oldScene = "Splash";
    ChangeScene(owner, oldScene);
}

void SceneSwitch::ReloadScene(engine::Behaviour& owner) {
    StartChangeScene(owner, currentScene);
}

void SceneSwitch::StartChangeScene(engine::Behaviour& owner, const std::string& sceneName) {
    auto op = engine::Engine::current().scenes().loadSceneAsync(sceneName);
    if (!op) {
        isChangeScene = false;  // unknown scene (logged by the engine): nothing is in progress
        return;
    }
    auto done = [this, op] {
        if (!op->isDone() || op->progress() < 1.0f) return false;
        isChangeScene = false;
        return true;
    };
    if (done()) return;
    // The check runs on the owner's clock; this object lives as long as its owner (a member of it).
    owner.everyFixedStep([done] { return !done(); });
}

}  // namespace TamberCommon
