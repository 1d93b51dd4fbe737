#pragma once
// The keyboard and gamepad focus ring in the game's colours: the ink's line outside and the surface's
// inside, so it reads on light and dark screens, by day and by night, and again after a switch.
#include "engine/core/Component.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

class FocusLook : public engine::Component, public DisplaySettingsListener {
public:
    void displaySettingsChanged(const DisplaySettings& settings) override;

protected:
    void awake() override;
};

}  // namespace hueworks
