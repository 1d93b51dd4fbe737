#pragma once
// One animated settings switch: the handle slides to its mirrored position (in-out back, 0.4 s) and
// the background and handle fade to the on or off colours (0.6 s); every change is saved at once, by
// the panel it sits on (the "Settings" file's, or the display options'). With reduced motion it jumps;
// a switch that follows the theme takes its four colours from it, live.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace hueworks {

class DisplaySettingController;
class SettingController;

class ToggleController : public engine::Behaviour, public DisplaySettingsListener {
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
    engine::Ref<DisplaySettingController> displaySettingController;  // the other kind of panel
    // On: the colours are the theme's accent, its text on the accent, its track and its handle.
    bool followsTheme = false;

    void onSwitch(bool isOn);
    void setUpUI();
    void displaySettingsChanged(const DisplaySettings& settings) override;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void takeThemeColours(bool night);
    int listener_ = 0;
};

}  // namespace hueworks
