/*
 * Recolours the current navigator's focus ring from the theme, on awake and again when the display
 * settings change.
 */
#include "game/theme/FocusLook.h"

#include "engine/ui/FocusNavigator.h"
#include "game/theme/Theme.h"

namespace hueworks {

void FocusLook::awake() {
    displaySettingsChanged(DisplaySettings::current());
}

void FocusLook::displaySettingsChanged(const DisplaySettings& settings) {
    const Theme& theme = Theme::of(settings.nightMode);
    auto& navigator = engine::FocusNavigator::current();
    // Starts from the present look so that only the two colours change.
    engine::FocusNavigator::RingLook look = navigator.ringLook();
    look.outer = theme[UiRole::Ink];
    look.inner = theme[UiRole::Surface];
    navigator.setRingLook(look);
}

}  // namespace hueworks
