#pragma once
// One animated settings switch: the handle slides to its mirrored position (in-out back, 0.4 s) and
// the background and handle fade to the on or off colours (0.6 s); every change is saved at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace hueworks {

class SettingController;

class ToggleController : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kFadeSeconds = 0.6f;
    static constexpr int kLabelFontSize = 50;  // design units

    // Set in the scene.
    engine::Ref<engine::RectTransform> handle;
    engine::Color backgroundActiveColor{0.87058824f, 0.52156866f, 0.87058824f, 1};
    engine::Color handleActiveColor = engine::Color::white();
    // Taken when the switch is created.
    engine::Color backgroundDefaultColor;
    engine::Color handleDefaultColor;
    engine::Vector2 handlePosition;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> handleImage;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<SettingController> settingController;

    void onSwitch(bool isOn);
    void setUpUI();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    int listener_ = 0;
};

}  // namespace hueworks
