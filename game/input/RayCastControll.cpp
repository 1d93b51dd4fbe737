#include "game/input/RayCastControll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/board/BoardModel.h"
#include "game/input/CheckIfUI.h"
#include "game/input/ZoomInZoomOut.h"

namespace hueworks {

void RayCastControll::start() {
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
    if (!board) return;
    using engine::Input;
    // A press begins afresh: nothing met yet.
    if (Input::getMouseButtonDown(0) ||
        (Input::touchCount() > 0 && Input::getTouch(0).phase == engine::TouchPhase::Began))
        resetRaycastValue();
    // A long press that has met the selected colour vibrates, once a press.
    if (isColoredClick && zoomInZoomOut && zoomInZoomOut->isLongClickPixel) zoomInZoomOut->vibrateOnce();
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
    if (!board) return;
    paintPoint_ = p;
    if (isColoredClick)
        paintAround(p.x, p.y);
    else
        paintAtPoint(p.x, p.y);
}

void RayCastControll::paintAround(float x, float y) {
    if (!zoomInZoomOut || !zoomInZoomOut->isLongClickPixel) return;
    // Any layer: the restore's protector is among them, and is no cell.
    for (engine::Collider2D* c :
         engine::Physics2D::overlapCircleAll({x, y}, kDragRadius, engine::LayerMask::kEverything)) {
        engine::GameObject* go = c->gameObject();
        const int cell = board->cellIndexOf(*go);
        if (cell < 0 || board->colourOf(cell) != board->selected() || board->painted(cell) ||
            go->name() == nameColoredClick)
            continue;
        paint(cell);
    }
}

void RayCastControll::paintAtPoint(float x, float y) {
    // The cells' layer is named when the grid is built, which may be after this component started.
    if (layerPixel == 0) layerPixel = engine::LayerMask::getMask({"Pixel"});
    const engine::RaycastHit2D hit =
        engine::Physics2D::raycast({x, y}, {0, 0}, engine::Physics2D::kInfinity, layerPixel);
    if (!hit) return;
    engine::GameObject* go = hit.collider->gameObject();
    const int cell = board->cellIndexOf(*go);
    if (cell < 0 || board->colourOf(cell) != board->selected() || go->name() == nameColoredClick) return;
    isColoredClick = true;
    nameColoredClick = go->name();
    if (!board->painted(cell)) paint(cell);
}

void RayCastControll::paint(int cell) {
    if (!board || !board->paint(cell)) return;
    if (zoomInZoomOut) zoomInZoomOut->fireParticleSystemLongClick(board->trueColourOf(cell), paintPoint_);
}

}  // namespace hueworks
