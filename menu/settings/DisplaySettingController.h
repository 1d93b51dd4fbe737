#pragma once
// The display options' panel: its switches (night mode, colour-blind help, reduced motion) read the
// preference store when it starts and write it at every change; the number size has its own control
// (NumberSizeControl) on the same panel. Nothing here touches the "Settings" file.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace hueworks {

class DisplaySettingController : public engine::Behaviour {
public:
    // The switch objects by name and the preference each one edits.
    struct Entry {
        const char* toggleName;
        const char* key;
    };
    static constexpr Entry kSwitches[] = {{"nightModeToggle", "nightMode"},
                                          {"colorBlindToggle", "colorBlindHelp"},
                                          {"reducedMotionToggle", "reducedMotion"}};

    void importSetting();
    void setSetting(const std::string& nameToggle, bool isOn);
    static const char* keyOf(std::string_view toggleName);

protected:
    void start() override { importSetting(); }
};

}  // namespace hueworks
