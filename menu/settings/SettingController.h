#pragma once
// The settings panel: its k-th child is the switch of setting k. Loads the manager's settings into the
// switches on start and saves the whole "Settings" file whenever one of them changes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace hueworks {

class SettingController : public engine::Behaviour {
public:
    std::vector<std::string> listToggleName;

    void importSetting();
    void setSetting(const std::string& nameToggle, bool isOn);

protected:
    void start() override { importSetting(); }
};

}  // namespace hueworks
