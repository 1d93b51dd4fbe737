/*
 * Keeps a graphic attached to the UiModule from awake to onDestroy, whether or not it is enabled,
 * and supplies the default hit test against its whole rectangle.
 */
#include "engine/ui/Graphic.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? dynamic_cast<RectTransform*>(gameObject()->transform()) : nullptr;
}

void Graphic::awake() {
    Engine::current().get<UiModule>().attach(this);
}

void Graphic::onDestroy() {
    if (auto* ui = Engine::current().find<UiModule>()) ui->detach(this);
}

bool Graphic::hitTest(Vector2 p) const {
    RectTransform* rt = rectTransform();
    return rt && rt->containsScreenPoint(p);
}

void Graphic::describe(nlohmann::json& out) const {
    // Reports the base colour as bytes; the press tint is left out.
    Color32 c = color_.toBytes();
    out["color"] = {c.r, c.g, c.b, c.a};
    out["raycastTarget"] = raycastTarget_;
}

}  // namespace engine
