/*
 * Puts the given title on the header, if its text is attached.
 */
#include "menu/calendar/HeaderManager.h"

#include "engine/ui/Text.h"

namespace hueworks {

void HeaderManager::SetTitle(const std::string& text) {
    if (title) title->setText(text);
}

}  // namespace hueworks
