/*
 * Keeps the display options in the preference store with no copy in memory, so each read goes
 * through storedChoice() and its range check. A change goes through store(), which writes and
 * saves before it notifies; notifyListeners() then reads the store again and hands that one result
 * to the listeners it finds.
 */
#include "game/storage/DisplaySettings.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/log/Log.h"

namespace hueworks {

namespace {

// The keys setSwitch() and switchOn() accept; the number size stays out, as it has three values.
constexpr const char* kSwitchKeys[] = {DisplaySettings::kNightModeKey, DisplaySettings::kColorBlindKey,
                                       DisplaySettings::kReducedMotionKey};
// As the fallback of getInt() it lies below the accepted range, so it cannot pass for a stored
// choice.
constexpr int kUnset = -1;

// The stored value of key within [0, top], or the default; anything else is logged and dropped so the
// line is written once, not at every read.
int storedChoice(const char* key, int top, int defaultValue) {
    if (!engine::Prefs::hasKey(key)) return defaultValue;
    const int value = engine::Prefs::getInt(key, kUnset);
    if (value >= 0 && value <= top) return value;
    engine::Log::warning("display settings: the preference '{}' holds '{}', not 0..{}; it reads as {}", key,
                         value == kUnset ? engine::Prefs::getString(key, "?") : std::to_string(value), top,
                         defaultValue);
    engine::Prefs::deleteKey(key);
    return defaultValue;
}

// Notifying comes last because the listeners are given what current() reads back from the store.
void store(const char* key, int value) {
    engine::Prefs::setInt(key, value);
    engine::Prefs::save();
    DisplaySettings::notifyListeners();
}

}  // namespace

DisplaySettings DisplaySettings::current() {
    DisplaySettings s;
    s.nightMode = storedChoice(kNightModeKey, 1, 0) == 1;
    s.colorBlindHelp = storedChoice(kColorBlindKey, 1, 0) == 1;
    // The check against 0..2 comes before the cast, so the result is an enumerator; the default 1
    // is Normal.
    s.numberSize = static_cast<NumberSize>(storedChoice(kNumberSizeKey, 2, 1));
    s.reducedMotion = storedChoice(kReducedMotionKey, 1, 0) == 1;
    return s;
}

void DisplaySettings::setNightMode(bool on) {
    store(kNightModeKey, on ? 1 : 0);
}
void DisplaySettings::setColorBlindHelp(bool on) {
    store(kColorBlindKey, on ? 1 : 0);
}
void DisplaySettings::setNumberSize(NumberSize size) {
    store(kNumberSizeKey, static_cast<int>(size));
}
void DisplaySettings::setReducedMotion(bool on) {
    store(kReducedMotionKey, on ? 1 : 0);
}

bool DisplaySettings::setSwitch(std::string_view key, bool on) {
    for (const char* k : kSwitchKeys)
        if (key == k) {
            store(k, on ? 1 : 0);
            return true;
        }
    return false;
}

bool DisplaySettings::switchOn(std::string_view key) {
    for (const char* k : kSwitchKeys)
        if (key == k) return storedChoice(k, 1, 0) == 1;
    return false;
}

// Asks the store at each call: 0.3 gives 0.3, or 0 with reduced motion.
float DisplaySettings::motionSeconds(float seconds) {
    return current().reducedMotion ? 0.f : seconds;
}

void DisplaySettings::notifyListeners() {
    // Options can be stored with no engine running; there are no scenes to tell then.
    if (!engine::Engine::hasCurrent()) return;
    const DisplaySettings settings = current();
    // Listeners are gathered first and called afterwards, so a callback that changes the scene
    // does not disturb the walk over it.
    std::vector<DisplaySettingsListener*> listeners;
    for (engine::Scene* scene : engine::Engine::current().scenes().allScenes())
        for (engine::GameObject* root : scene->rootObjects())
            for (auto* l : root->getComponentsInChildren<DisplaySettingsListener>(true))
                listeners.push_back(l);
    for (DisplaySettingsListener* listener : listeners) listener->displaySettingsChanged(settings);
}

const char* DisplaySettings::numberSizeName(NumberSize size) {
    switch (size) {
        case NumberSize::Small:
            return "small";
        case NumberSize::Large:
            return "large";
        default:
            return "normal";
    }
}

}  // namespace hueworks
