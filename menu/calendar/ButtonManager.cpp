/*
 * Passes a tap on the button through buttonAction to the day handlers, with the label text as both
 * values of the pair.
 */
#include "menu/calendar/ButtonManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace hueworks {

void ButtonManager::awake() {
    if (!button) button = gameObject()->getComponentInChildren<engine::Button>(true);
}

void ButtonManager::Initialize(const std::string& labelText, DayHandler handler) {
    if (label) label->setText(labelText);
    // The text is captured by value, so the handler gets the label of this call; an empty handler
    // is not added.
    if (handler) buttonAction.addListener([handler, labelText] { handler({labelText, labelText}); });
    // buttonAction is registered once; later Initialize calls only add handlers to it.
    if (button && tapListener_ == 0)
        tapListener_ = button->onClick.addListener([this] { buttonAction.invoke(); });
}

void ButtonManager::onDestroy() {
    // The click listener captures this, so it is taken off before the component goes.
    if (button && tapListener_ != 0) button->onClick.removeListener(tapListener_);
    tapListener_ = 0;
}

}  // namespace hueworks
