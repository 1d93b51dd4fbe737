/*
 * Ties a toggle's value to its animated look and to the stored setting. awake() records the
 * scene's handle position and colours as the off state, so it must run before anything moves or
 * tints them. start() then subscribes onSwitch(), which tweens towards either state and passes the
 * value to the SettingController on the parent object.
 */
#include "menu/ToggleController.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/SettingController.h"

namespace hueworks {

void ToggleController::awake() {
    toggle = getComponent<engine::Toggle>();
    // Looked up before the handle check, so a switch without a handle still reports its value.
    if (engine::Transform* parent = transform()->parent())
        settingController = parent->gameObject()->getComponent<SettingController>();
    if (!handle) {
        engine::Log::error("ToggleController {}: no handle set in the scene", name());
        return;
    }
    handlePosition = handle->anchoredPosition();
    if (engine::Transform* track = handle->parent())
        backgroundImage = track->gameObject()->getComponent<engine::Image>();
    handleImage = handle->gameObject()->getComponent<engine::Image>();
    if (backgroundImage) backgroundDefaultColor = backgroundImage->color();
    if (handleImage) handleDefaultColor = handleImage->color();
}

void ToggleController::start() {
    if (toggle) {
        listener_ = toggle->onValueChanged.addListener([this](bool on) { onSwitch(on); });
        // The scene already shows the off state, so only a toggle that starts on needs this call.
        if (toggle->isOn()) onSwitch(true);
    }
    setUpUI();
}

void ToggleController::onDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (toggle && listener_) toggle->onValueChanged.removeListener(listener_);
    listener_ = 0;
}

void ToggleController::onSwitch(bool isOn) {
    if (handle) {
        // On is the off position negated: a handle resting at (-40, 0) slides to (40, 0).
        const engine::Vector2 target =
            isOn ? engine::Vector2{-handlePosition.x, -handlePosition.y} : handlePosition;
        engine::Tweens::anchorPos(handle.get(), target, kMoveSeconds).setEase(engine::Ease::InOutBack);
    }
    if (backgroundImage)
        engine::Tweens::color(backgroundImage.get(), isOn ? backgroundActiveColor : backgroundDefaultColor,
                              kFadeSeconds);
    if (handleImage)
        engine::Tweens::color(handleImage.get(), isOn ? handleActiveColor : handleDefaultColor, kFadeSeconds);
    // The object's name is the setting's key, so renaming the object changes which setting is
    // written.
    if (settingController) settingController->setSetting(name(), isOn);
}

void ToggleController::setUpUI() {
    // As wide as its panel (the screen's width on a phone); the label at W / 1080 x 50 of the design.
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    auto* panel = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
    if (rt && panel) rt->setSizeDelta({panel->size().x, rt->sizeDelta().y});
    if (transform()->childCount() > 1)
        if (auto* label = transform()->getChild(1)->gameObject()->getComponent<engine::Text>())
            label->setFontSize(kLabelFontSize);
}

}  // namespace hueworks
