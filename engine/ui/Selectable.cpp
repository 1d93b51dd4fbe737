#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::awake() {
    // Without a chosen target the control tints the graphic on its own object.
    if (!target_) target_ = getComponent<Graphic>();
    refreshTint();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    refreshTint();
}

void Selectable::setTargetGraphic(Graphic* g) {
    if (Graphic* old = target_.get()) old->setTint(Color::white());
    target_ = g;
    refreshTint();
}

void Selectable::setColors(ColorTint c) {
    colors_ = c;
    refreshTint();
}

void Selectable::onPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    refreshTint();
}

void Selectable::onPointerUp(PointerEventData&) {
    pressed_ = false;
    refreshTint();
}

void Selectable::onDisable() {
    pressed_ = false;
    refreshTint();
}

void Selectable::refreshTint() {
    Graphic* g = target_.get();
    if (!g) return;
    g->setTint(!interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine
