#pragma once
// The display options kept in the preference store beside the "Settings" file: night mode, colour-blind
// help, the size of the board's numbers and reduced motion. Readers ask for them when they need them;
// a change is stored at once and told to every listener in the loaded scenes, so it shows live.
#include <string_view>

namespace hueworks {

enum class NumberSize { Small = 0, Normal = 1, Large = 2 };

struct DisplaySettings {
    // Preference keys; values 1 on and 0 off, the number size 0, 1 or 2.
    static constexpr const char* kNightModeKey = "nightMode";
    static constexpr const char* kColorBlindKey = "colorBlindHelp";
    static constexpr const char* kNumberSizeKey = "numberSize";
    static constexpr const char* kReducedMotionKey = "reducedMotion";

    bool nightMode = false;
    bool colorBlindHelp = false;
    NumberSize numberSize = NumberSize::Normal;
    bool reducedMotion = false;

    // What the store holds now; a value of the wrong type or out of range is logged, dropped from the
    // store and read as the default.
    static DisplaySettings current();

    // Store one option (saved at once) and tell the listeners.
    static void setNightMode(bool on);
    static void setColorBlindHelp(bool on);
    static void setNumberSize(NumberSize size);
    static void setReducedMotion(bool on);
    // The switch of this key (one of the three on/off keys above) to `on`; false for another key.
    static bool setSwitch(std::string_view key, bool on);
    static bool switchOn(std::string_view key);

    // An animation's length under the current settings: none with reduced motion.
    static float motionSeconds(float seconds);
    // Every listener in the loaded scenes (hidden ones too) hears the current settings.
    static void notifyListeners();

    static const char* numberSizeName(NumberSize size);
    bool operator==(const DisplaySettings&) const = default;
};

// A component that follows the display options: told once for every change.
class DisplaySettingsListener {
public:
    virtual ~DisplaySettingsListener() = default;
    virtual void displaySettingsChanged(const DisplaySettings& settings) = 0;
};

}  // namespace hueworks
