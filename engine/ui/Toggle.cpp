/*
 * Flips and stores the on state, mirrors it in the graphic's enabled flag, and notifies listeners
 * last, so they already see the new state. A click takes the same path as setIsOn, but only while
 * the control is interactable.
 */
#include "engine/ui/Toggle.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

void Toggle::onPointerClick(PointerEventData&) {
    if (isInteractable()) setIsOn(!isOn_);
}

void Toggle::describe(nlohmann::json& out) const {
    out["isOn"] = isOn_;
    out["interactable"] = interactable();
}

}  // namespace engine
