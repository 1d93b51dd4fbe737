#pragma once
// The SDK's scene switcher: loads a scene by name in the background and remembers the current and
// previous names for a one-step back. Lives with the scene that holds it (the splash scene).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Tamber {

class SceneManager : public engine::Behaviour {
public:
    static engine::Ref<SceneManager> INSTANCE;

    std::string oldScene = "Splash";
    std::string currentScene = "Splash";
    bool isChangeScene = false;

    void ChangeScene(std::string scene);  // by value: BackScene passes oldScene itself
    void BackScene();
    void ReloadScene();
    // Starts the background load; isChangeScene turns false once it is done.
    void StartChangeScene(const std::string& sceneName);

protected:
    void awake() override { INSTANCE = this; }
};

}  // namespace Tamber
