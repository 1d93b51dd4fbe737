/*
 * Turns the interactable and pressed flags into one tint for the target graphic and, if asked, the
 * graphics below the control. State changes are stored first, then refreshTint works out the tint
 * afresh from them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Selectable::targetGraphic() const {
    // Once a target has been set, even a null one, the control's own graphic is no longer the
    // fallback.
    if (targetSet_) return target_.get();
    return gameObject() ? getComponent<Graphic>() : nullptr;
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    refreshTint();
}

void Selectable::setTargetGraphic(Graphic* g) {
    // The old graphic would otherwise keep its last tint.
    if (Graphic* old = targetGraphic()) old->setTint(Color::white());
    target_ = g;
    targetSet_ = true;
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

void Selectable::setTintChildren(bool on) {
    tintChildren_ = on;
    refreshTint();
}

void Selectable::refreshTint() {
    // Disabled wins over pressed.
    const Color tint = !interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal;
    if (Graphic* g = targetGraphic()) g->setTint(tint);
    if (!tintChildren_ || !gameObject()) return;
    for (Graphic* g : gameObject()->getComponentsInChildren<Graphic>(true))
        if (g != targetGraphic()) g->setTint(tint);
}

}  // namespace engine
