#pragma once
// The SDK's scene switcher: loads a scene by name in the background and remembers the current and
// previous names for a one-step back. Lives with the scene that holds it (the splash scene).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/SceneSwitch.h"

namespace Tamber {

class SceneManager : public engine::Behaviour, public TamberCommon::SceneSwitch {
public:
    static engine::Ref<SceneManager> INSTANCE;

    void ChangeScene(std::string scene) { SceneSwitch::ChangeScene(*this, std::move(scene)); }
    void BackScene() { SceneSwitch::BackScene(*this); }
    void ReloadScene() { SceneSwitch::ReloadScene(*this); }
    void StartChangeScene(const std::string& sceneName) { SceneSwitch::StartChangeScene(*this, sceneName); }

protected:
    void awake() override { INSTANCE = this; }
};

}  // namespace Tamber
