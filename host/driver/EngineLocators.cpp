// Where engine objects are on the screen, for `click`, and what hides them, for `expect visible`.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "host/driver/Driver.h"

namespace hueworks::host {
namespace {

// A UI rectangle on a canvas: the centre of its world corners (screen pixels on an overlay).
std::optional<engine::Vector2> uiPoint(engine::GameObject& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(object.transform());
    if (!rect || !object.getComponentInParent<engine::Canvas>()) return std::nullopt;
    engine::Vector2 sum;
    for (const auto& c : rect->worldCorners()) sum += engine::Vector2{c.x, c.y};
    return sum / 4.0f;
}

// A world object: its position through the main camera.
std::optional<engine::Vector2> worldPoint(engine::GameObject& object) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Vector3 p = camera->worldToScreenPoint(object.transform()->position());
    return engine::Vector2{p.x, p.y};
}

// Every canvas on the object or above it is enabled.
bool canvasesEnabled(engine::GameObject& object) {
    for (engine::Transform* t = object.transform(); t; t = t->parent())
        for (auto* canvas : t->gameObject()->getComponents<engine::Canvas>())
            if (!canvas->enabled()) return false;
    return true;
}

}  // namespace

void registerEngineLocators(Driver& driver) {
    driver.addLocator(uiPoint);
    driver.addLocator(worldPoint);
    driver.addVisibilityRule(canvasesEnabled);
}

}  // namespace hueworks::host
