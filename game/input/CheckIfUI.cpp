/*
 * Answers where the pointer is and what lies under it, keeping no state between calls. The board
 * and collider tests start from pointerScreenPosition(), so they agree on finger or mouse; the
 * widget test asks the event system instead. World positions go through the main camera.
 */
#include "game/input/CheckIfUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace hueworks {

engine::Vector2 CheckIfUI::pointerScreenPosition() {
    const auto& input = engine::Engine::current().input();
    if (input.touchCount() > 0) return input.getTouch(0).position;
    const engine::Vector3 m = input.mousePosition();
    return {m.x, m.y};
}

engine::Vector3 CheckIfUI::pointerWorldPosition() {
    const engine::Vector2 p = pointerScreenPosition();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {p.x, p.y, 0};
    return camera->screenToWorldPoint({p.x, p.y, 0});
}

bool CheckIfUI::IsPointerOffBoard() {
    engine::Camera* camera = engine::Camera::main();
    // Without a camera or a viewport set on it, no point counts as off the board. Points exactly
    // on the edge are on it.
    if (!camera || !camera->hasViewport()) return false;
    const engine::Vector2 p = pointerScreenPosition();
    const engine::Rect r = camera->pixelRect();
    return p.x < r.xMin() || p.x > r.xMax() || p.y < r.yMin() || p.y > r.yMax();
}

bool CheckIfUI::IsPointerOverUIElement() {
    const int ui = engine::LayerMask::nameToLayer("UI");
    // An unknown layer gives a negative number, and the answer is then no.
    return ui >= 0 && engine::EventSystem::current().isPointerOverLayer(ui);
}

bool CheckIfUI::IsPointerOverPixelElement() {
    const int pixel = engine::LayerMask::nameToLayer("Pixel");
    if (pixel < 0) return false;
    const engine::Vector3 p = pointerWorldPosition();
    // Looks through all colliders at the point, so one on another layer does not hide a cell.
    for (engine::Collider2D* c :
         engine::Physics2D::overlapPointAll({p.x, p.y}, engine::LayerMask::kEverything))
        if (c->gameObject()->layer() == pixel) return true;
    return false;
}

std::string CheckIfUI::returnPixelHitName() {
    const engine::Vector3 p = pointerWorldPosition();
    // Takes a single collider of any layer, so the name need not be a cell's.
    if (engine::Collider2D* c = engine::Physics2D::overlapPoint({p.x, p.y}, engine::LayerMask::kEverything))
        return c->gameObject()->name();
    return "Null";
}

}  // namespace hueworks
