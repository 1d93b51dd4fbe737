#pragma once
// The framework's scene switcher: a by-name switch with one step back, reached through
// BaseInstance<SceneManager>::INSTANCE() and kept alive across scene loads.
#include <string>

#include "framework/BaseInstance.h"
#include "framework/SceneSwitch.h"

namespace TamberCommon {

class SceneManager : public BaseInstance<SceneManager>, public SceneSwitch {
public:
    void ChangeScene(const std::string& scene) { SceneSwitch::ChangeScene(*this, scene); }
    void BackScene() { SceneSwitch::BackScene(*this); }
    void ReloadScene() { SceneSwitch::ReloadScene(*this); }
    void StartChangeScene(const std::string& sceneName) { SceneSwitch::StartChangeScene(*this, sceneName); }

protected:
    // Survives scene loads; unlike the base, does not register itself as the instance.
    void awake() override;
};

}  // namespace TamberCommon
