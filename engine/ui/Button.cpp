/*
 * Pointer clicks and scripted presses share one path, press(), so the interactable check guards
 * both.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

namespace engine {

void Button::onPointerClick(PointerEventData&) {
    press();
}

void Button::press() {
    if (isInteractable()) onClick.invoke();
}

void Button::describe(nlohmann::json& out) const {
    out["interactable"] = interactable();
}

}  // namespace engine
