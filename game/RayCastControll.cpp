#include "game/RayCastControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/CheckIfUI.h"
#include "game/Pixel.h"
#include "game/Player.h"
#include "game/ZoomInZoomOut.h"

namespace hueworks {

// References set beforehand are kept; only empty ones are looked up.
void RayCastControll::start() {
    if (!player) player = getComponent<Player>();
    if (!zoomInZoomOut)
        if (auto* camera = engine::GameObject::find("Main Camera"))
            zoomInZoomOut = camera->getComponent<ZoomInZoomOut>();
    if (layerPixel == 0) layerPixel = engine::LayerMask::getMask({"Pixel"});
}

void RayCastControll::resetRaycastValue() {
    isColoredClick = false;
    nameColoredClick.clear();
}

bool RayCastControll::pinching() const {
    return zoomInZoomOut && zoomInZoomOut->isTwoTouchZooming;
}

void RayCastControll::lateUpdate() {
    if (!player) return;
    // Only while a press is down: a desktop pointer hovering over the grid must not paint.
    if (!engine::Input::getMouseButton(0) && engine::Input::touchCount() == 0) return;
    // A press that began over a widget (the palette bar, a booster) never paints, nor one off the board's
    // rectangle, where cells are cut from view.
    if (CheckIfUI::IsPointerOverUIElement() || CheckIfUI::IsPointerOffBoard() || pinching() ||
        (zoomInZoomOut && zoomInZoomOut->isClickedOnUI))
        return;
    paintAt(CheckIfUI::pointerWorldPosition());
}

void RayCastControll::paintAt(engine::Vector3 p) {
    if (!player) return;
    paintPoint_ = p;
    if (isColoredClick)
        paintAround(p.x, p.y);
    else
        paintAtPoint(p.x, p.y);
}

void RayCastControll::paintAround(float x, float y) {
    if (!zoomInZoomOut || !zoomInZoomOut->isLongClickPixel) return;
    const std::string protector = player->disableProtector ? player->disableProtector->name() : std::string();
    // All layers are searched, so other colliders turn up too; those without a Pixel, of another
    // colour or already painted are passed over.
    for (engine::Collider2D* c :
         engine::Physics2D::overlapCircleAll({x, y}, kDragRadius, engine::LayerMask::kEverything)) {
        engine::GameObject* go = c->gameObject();
        if (!protector.empty() && go->name() == protector) continue;
        Pixel* cell = go->getComponent<Pixel>();
        if (!cell || cell->colorID != player->selectedColorID || cell->isColored ||
            go->name() == nameColoredClick)
            continue;
        paint(*cell);
    }
}

void RayCastControll::paintAtPoint(float x, float y) {
    // The cells' layer is named when the grid is built, which may be after this component started.
    if (layerPixel == 0) layerPixel = engine::LayerMask::getMask({"Pixel"});
    const engine::RaycastHit2D hit =
        engine::Physics2D::raycast({x, y}, {0, 0}, engine::Physics2D::kInfinity, layerPixel);
    if (!hit) return;
    Pixel* cell = hit.collider->gameObject()->getComponent<Pixel>();
    if (!cell || cell->colorID != player->selectedColorID || cell->gameObject()->name() == nameColoredClick)
        return;
    // Set even when the cell is already painted, so a long press may begin on a finished cell and
    // go on to its neighbours.
    isColoredClick = true;
    nameColoredClick = cell->gameObject()->name();
    if (!cell->isColored) paint(*cell);
}

void RayCastControll::paint(Pixel& cell) {
    cell.setTrueColor();
    player->isColoredSomething = true;
    const engine::Color32 color = cell.color;
    player->caculateRemainPixelColor(cell.colorID, cell.index());
    if (zoomInZoomOut) zoomInZoomOut->fireParticleSystemLongClick(color, paintPoint_);
}

}  // namespace hueworks
