/*
 * Animates one switch and passes its changes on to the panel it sits on. awake gathers the parts
 * and the off look, start hooks onSwitch to the Toggle, and from then on each change moves the
 * handle, fades the colours and stores the value. A change of the display settings repaints a
 * theme-following switch without touching its state.
 */
#include "menu/settings/ToggleController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/theme/Theme.h"
#include "menu/settings/DisplaySettingController.h"
#include "menu/settings/SettingController.h"

namespace hueworks {

void ToggleController::awake() {
    toggle = getComponent<engine::Toggle>();
    if (engine::Transform* parent = transform()->parent()) {
        // The panel is the direct parent. The lookups decide where onSwitch stores the value; a
        // controller that is not there is skipped.
        settingController = parent->gameObject()->getComponent<SettingController>();
        displaySettingController = parent->gameObject()->getComponent<DisplaySettingController>();
    }
    if (!handle) {
        engine::Log::error("ToggleController {}: no handle set in the scene", name());
        return;
    }
    // The handle must still be in its off position here: the on position is worked out from it.
    handlePosition = handle->anchoredPosition();
    if (engine::Transform* track = handle->parent())
        backgroundImage = track->gameObject()->getComponent<engine::Image>();
    handleImage = handle->gameObject()->getComponent<engine::Image>();
    if (backgroundImage) backgroundDefaultColor = backgroundImage->color();
    if (handleImage) handleDefaultColor = handleImage->color();
}

void ToggleController::takeThemeColours(bool night) {
    const Theme& theme = Theme::of(night);
    backgroundActiveColor = theme[UiRole::Accent];
    handleActiveColor = theme[UiRole::OnAccent];
    backgroundDefaultColor = theme[UiRole::Track];
    handleDefaultColor = theme[UiRole::Handle];
}

void ToggleController::displaySettingsChanged(const DisplaySettings& settings) {
    if (!followsTheme) return;
    takeThemeColours(settings.nightMode);
    // The new colours at once (a fade under way would end in the old look).
    const bool on = toggle && toggle->isOn();
    if (backgroundImage) {
        // Without this a running fade would go on writing its old colour over the new one.
        engine::Tweens::kill(backgroundImage.get());
        backgroundImage->setColor(on ? backgroundActiveColor : backgroundDefaultColor);
    }
    if (handleImage) {
        engine::Tweens::kill(handleImage.get());
        handleImage->setColor(on ? handleActiveColor : handleDefaultColor);
    }
}

void ToggleController::start() {
    if (followsTheme) {
        takeThemeColours(Theme::current().night);
        // The off look comes first, so a switch that starts on fades from the right colours.
        if (backgroundImage) backgroundImage->setColor(backgroundDefaultColor);
        if (handleImage) handleImage->setColor(handleDefaultColor);
    }
    if (toggle) {
        listener_ = toggle->onValueChanged.addListener([this](bool on) { onSwitch(on); });
        // A value set before the listener was added went unheard, so it is played here. This
        // stores it again as well, which needs the panel to have its names by now.
        if (toggle->isOn()) onSwitch(true);
    }
    setUpUI();
}

void ToggleController::onDestroy() {
    // The listener captures this, so it must not outlive the controller.
    if (toggle && listener_) toggle->onValueChanged.removeListener(listener_);
    listener_ = 0;
}

void ToggleController::onSwitch(bool isOn) {
    // Reduced motion: the handle and the colours are where they end at once.
    const float move = DisplaySettings::motionSeconds(kMoveSeconds);
    const float fade = DisplaySettings::motionSeconds(kFadeSeconds);
    if (handle) {
        // Mirrored through the track's centre: off at (-40, 0) gives on at (40, 0).
        const engine::Vector2 target =
            isOn ? engine::Vector2{-handlePosition.x, -handlePosition.y} : handlePosition;
        // Quick clicks would otherwise leave two tweens pulling the handle opposite ways.
        engine::Tweens::kill(handle.get());
        if (move > 0)
            engine::Tweens::anchorPos(handle.get(), target, move).setEase(engine::Ease::InOutBack);
        else
            handle->setAnchoredPosition(target);
    }
    auto colour = [fade](engine::Image* image, engine::Color to) {
        engine::Tweens::kill(image);
        if (fade > 0)
            engine::Tweens::color(image, to, fade);
        else
            image->setColor(to);
    };
    if (backgroundImage) colour(backgroundImage.get(), isOn ? backgroundActiveColor : backgroundDefaultColor);
    if (handleImage) colour(handleImage.get(), isOn ? handleActiveColor : handleDefaultColor);
    // The row's object name is the key, and the value is stored without waiting for the animation.
    if (settingController) settingController->setSetting(name(), isOn);
    if (displaySettingController) displaySettingController->setSetting(name(), isOn);
}

void ToggleController::setUpUI() {
    // As wide as its panel (the screen's width on a phone); the label at W / 1080 x 50 of the design.
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    auto* panel = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
    if (rt && panel) rt->setSizeDelta({panel->size().x, rt->sizeDelta().y});
    // Child 1 is the label only while the control is created before it.
    if (transform()->childCount() > 1)
        if (auto* label = transform()->getChild(1)->gameObject()->getComponent<engine::Text>())
            label->setFontSize(kLabelFontSize);
}

}  // namespace hueworks
