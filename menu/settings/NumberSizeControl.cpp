/*
 * Shows the stored number size on three segments and changes it on a click. A click only stores
 * the new size; the repaint comes back through displaySettingsChanged, so segments and setting
 * cannot drift apart. start paints once from the stored value.
 */
#include "menu/settings/NumberSizeControl.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

void NumberSizeControl::start() {
    show(DisplaySettings::current().numberSize);
}

void NumberSizeControl::choose(NumberSize size) {
    if (size == DisplaySettings::current().numberSize) return;
    DisplaySettings::setNumberSize(size);  // the listeners, this one too, show it
}

void NumberSizeControl::next() {
    // The modulo wraps the last size round to the first: (2 + 1) % 3 = 0.
    choose(static_cast<NumberSize>((static_cast<int>(DisplaySettings::current().numberSize) + 1) % 3));
}

void NumberSizeControl::displaySettingsChanged(const DisplaySettings& settings) {
    show(settings.numberSize);
}

// The segments' roles: their bindings follow night mode by themselves.
void NumberSizeControl::show(NumberSize size) {
    // Kept because describe reports the size on show, not the stored one.
    shown_ = size;
    for (int i = 0; i < 3; ++i) {
        const bool chosen = i == static_cast<int>(size);
        ThemeColor::bind(faces[i].get(), chosen ? UiRole::AccentFill : UiRole::Quiet);
        ThemeColor::bind(samples[i].get(), chosen ? UiRole::OnAccent : UiRole::Ink);
    }
}

void NumberSizeControl::describe(nlohmann::json& out) const {
    out["numberSize"] = DisplaySettings::numberSizeName(shown_);
}

}  // namespace hueworks
