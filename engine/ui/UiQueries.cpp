/*
 * Answers both queries by walking up from the object through its parents, without consulting the
 * UI module.
 */
#include "engine/ui/UiQueries.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::UiQueries {

std::optional<Vector2> screenPointOf(const GameObject& object) {
    auto* rt = dynamic_cast<RectTransform*>(object.transform());
    if (!rt || !object.getComponentInParent<Canvas>()) return std::nullopt;
    return rt->worldRect().center();
}

bool shownByCanvases(const GameObject& object) {
    // An object with no canvas above it also counts as shown, since only a disabled canvas gives
    // false.
    for (const Transform* t = object.transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->getComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

}  // namespace engine::UiQueries
