#pragma once
// By-name scene switching with a one-step back: the state and loading routine shared by the
// scene switchers. The owner behaviour runs the routine's checks at every fixed step.
#include <string>

namespace engine {
class Behaviour;
}

namespace TamberCommon {

struct SceneSwitch {
    std::string oldScene = "Splash";
    std::string currentScene = "Splash";
    bool isChangeScene = false;

    void ChangeScene(engine::Behaviour& owner, std::string scene);  // by value: BackScene passes oldScene
    void BackScene(engine::Behaviour& owner);
    // Loads the current scene again; the names and isChangeScene stay as they are until it is done.
    void ReloadScene(engine::Behaviour& owner);
    // Starts a background load; isChangeScene turns false once it is done (or at once for an unknown scene).
    void StartChangeScene(engine::Behaviour& owner, const std::string& sceneName);
};

}  // namespace TamberCommon
