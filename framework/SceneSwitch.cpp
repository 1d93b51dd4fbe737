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

void SceneSwitch::ReloadScene(engine::Behaviour& owner) { StartChangeScene(owner, currentScene, false); }

void SceneSwitch::StartChangeScene(engine::Behaviour& owner, const std::string& sceneName, bool clearsState) {
    auto op = engine::Engine::current().scenes().loadSceneAsync(sceneName);
    if (!op) return;  // unknown scene: logged by the engine; the state stays as the caller left it
    auto done = [this, op, clearsState] {
        if (!op->isDone() || op->progress() < 1.0f) return false;
        if (clearsState) isChangeScene = false;
        return true;
    };
    if (done()) return;
    // The check runs on the owner's clock; this object lives as long as its owner (a member of it).
    owner.everyFixedStep([done] { return !done(); });
}

}  // namespace TamberCommon
