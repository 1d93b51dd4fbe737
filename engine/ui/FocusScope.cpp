/*
 * Finds the FocusScope that governs a widget by climbing from it through its parents. The lookups
 * share one walk and differ in the test a scope must pass, so a disabled or failing scope is
 * passed over and an outer one can answer.
 */
#include "engine/ui/FocusScope.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

template <typename Pred>
FocusScope* nearestScope(const GameObject* object, Pred pred) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (FocusScope* scope : t->gameObject()->getComponents<FocusScope>())
            if (scope->enabled() && pred(*scope)) return scope;
    return nullptr;
}

}  // namespace

FocusScope* FocusScope::add(GameObject* on, Button* cancel, GameObject* first) {
    if (!on) return nullptr;
    auto* scope = on->addComponent<FocusScope>();
    scope->cancel = cancel;
    scope->first = first;
    return scope;
}

FocusScope* FocusScope::withFirst(const GameObject* object) {
    return nearestScope(object, [](const FocusScope& s) { return s.first && s.first->activeInHierarchy(); });
}

FocusScope* FocusScope::withCancel(const GameObject* object) {
    return nearestScope(object, [](const FocusScope& s) { return s.cancelButton() != nullptr; });
}

// A focusable scope nearer the object doesn't override an unfocusable one further up.
bool FocusScope::keepsFocusOut(const GameObject* object) {
    return nearestScope(object, [](const FocusScope& s) { return !s.focusable; }) != nullptr;
}

// A button that isn't interactable counts as none, so withCancel climbs on to an outer scope.
Button* FocusScope::cancelButton() const {
    Button* b = cancel.get();
    return b && b->isInteractable() ? b : nullptr;
}

}  // namespace engine
