/*
 * Puts the given words in the legend, if its text is attached.
 */
#include "menu/calendar/TailManager.h"

#include "engine/ui/Text.h"

namespace hueworks {

void TailManager::SetLegend(const std::string& text) {
    if (legend) legend->setText(text);
}

}  // namespace hueworks
