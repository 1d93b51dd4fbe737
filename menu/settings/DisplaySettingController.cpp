/*
 * Links the panel's toggles to the stored preferences through the kSwitches table, which maps a
 * toggle's object name to its key. importSetting copies the store into the toggles, and setSetting
 * writes a change back.
 */
#include "menu/settings/DisplaySettingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Toggle.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

// Compared as string_view because == on two char pointers would compare addresses. The indices tie
// these checks to the order of kSwitches.
static_assert(std::string_view(DisplaySettingController::kSwitches[0].key) == DisplaySettings::kNightModeKey);
static_assert(std::string_view(DisplaySettingController::kSwitches[1].key) ==
              DisplaySettings::kColorBlindKey);
static_assert(std::string_view(DisplaySettingController::kSwitches[2].key) ==
              DisplaySettings::kReducedMotionKey);

// Returns null for a name outside the table, which both callers test.
const char* DisplaySettingController::keyOf(std::string_view toggleName) {
    for (const Entry& e : kSwitches)
        if (toggleName == e.toggleName) return e.key;
    return nullptr;
}

void DisplaySettingController::importSetting() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->getChild(i)->gameObject();
        const char* key = keyOf(child->name());
        auto* toggle = child->getComponent<engine::Toggle>();
        // Set without notifying, so loading a value is not reported back as a player's change.
        if (key && toggle) toggle->setIsOnWithoutNotify(DisplaySettings::switchOn(key));
    }
}

void DisplaySettingController::setSetting(const std::string& nameToggle, bool isOn) {
    const char* key = keyOf(nameToggle);
    if (!key) {
        engine::Log::warning("DisplaySettingController: '{}' is not a display option", nameToggle);
        return;
    }
    // Stored only when it changes: a switch that starts on reports its state once.
    if (DisplaySettings::switchOn(key) != isOn) DisplaySettings::setSwitch(key, isOn);
}

}  // namespace hueworks
