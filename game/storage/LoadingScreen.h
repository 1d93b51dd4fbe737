#pragma once
// The loading screen: one object for the whole run that covers the home screen and loads the
// coloring or tutorial scene (by number) in the background. The coloring scene hides it when it starts.
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace hueworks {

class LoadingScreen : public engine::Behaviour {
public:
    static engine::Ref<LoadingScreen> instance;
    // The label's size in design units: W div 20 of the phone design.
    static constexpr int kFontSize = 1080 / 20;
    engine::Ref<engine::GameObject> menuCanvas;  // the home screen's root; may be absent
    engine::Ref<engine::Text> text;

    // Shows the screen and starts loading scene number sceneID, handing it the arguments (the picture to
    // open); false (logged) for an unknown number.
    bool loading(int sceneID, std::any arguments = {});

protected:
    void awake() override;
    void start() override;
};

}  // namespace hueworks
