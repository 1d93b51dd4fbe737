/*
 * Each frame this places the hover ring and then judges whether a press that has just ended was a
 * tap on a cell of another colour. Hover depends on the current frame plus a memory of whether a
 * finger or the mouse was used last. A tap is judged by comparing a snapshot taken at the press
 * with the state at release. Both go through playing() and cellUnderPointer(), and nothing runs
 * until board, marks and camera are set.
 */
#include "game/input/BoardPointer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/board/BoardModel.h"
#include "game/input/CheckIfUI.h"
#include "game/look/CellMarks.h"

namespace hueworks {

using engine::Input;

void BoardPointer::update() {
    if (!board || !marks || !camera) return;
    updateHover();
    watchTap();
}

// Taps and the mouse mean something on the board only while the player colours and the gestures are on.
bool BoardPointer::playing() const {
    if (!board->colouring() || (protector && protector->activeInHierarchy())) return false;
    return !zoom || zoom->isActiveAndEnabled();
}

// A cell is 0.1 world units across: at 200 pixels a unit it measures 20 pixels, enough for the
// ring, and at 100 only 10, too small.
float BoardPointer::cellPixels() const {
    return 0.1f * camera->pixelsPerUnitY();
}

int BoardPointer::cellUnderPointer() const {
    if (!board || !board->built()) return -1;
    if (CheckIfUI::IsPointerOverUIElement() || CheckIfUI::IsPointerOffBoard()) return -1;
    const PixelGrid& grid = board->grid();
    const engine::Vector3 p = CheckIfUI::pointerWorldPosition();
    const engine::Vector3 root = board->transform()->position();
    return PixelGrid::cellIndexAt(p.x - root.x, p.y - root.y, grid.width, grid.height);
}

void BoardPointer::updateHover() {
    const engine::Vector3 mouse = Input::mousePosition();
    if (Input::touchCount() > 0)
        touched_ = true;
    else if (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y)
        touched_ = false;
    // Stored during touches too, so a finger that has lifted does not bring the ring back until
    // the mouse position changes again.
    lastMouse_ = mouse;
    int cell = -1;
    const bool free = Input::touchCount() == 0 && !Input::getMouseButton(0) && !Input::getMouseButton(1) &&
                      !Input::getMouseButton(2);
    // The mouse's ring only while the mouse is what the player uses (not beside the gamepad's cursor).
    const bool mouseInUse = Input::lastDevice() == engine::InputDevice::Pointer ||
                            Input::lastDevice() == engine::InputDevice::None;
    if (free && mouseInUse && !touched_ && playing() && cellPixels() >= kHoverFromPixels) {
        cell = cellUnderPointer();
        if (cell < 0 || board->painted(cell)) cell = -1;
    }
    // Called with -1 whenever a condition fails, so the last hovered cell does not linger.
    marks->setHover(cell);
}

void BoardPointer::watchTap() {
    const bool began = Input::getMouseButtonDown(0) ||
                       (Input::touchCount() == 1 && Input::getTouch(0).phase == engine::TouchPhase::Began);
    if (began) {
        pressing_ = playing() && !board->boosterArmed();
        if (pressing_)
            press_ = {cellUnderPointer(), camera->transform()->position(), board->order().size(),
                      engine::Time::time()};
        return;
    }
    if (!pressing_) return;
    if (Input::touchCount() > 1) pressing_ = false;  // a pinch
    // Read from the held state, not a release event, so a press that begins and ends within one
    // frame is still settled on the next update.
    const bool released = !Input::getMouseButton(0) && Input::touchCount() == 0;
    if (!released) return;
    pressing_ = false;
    const engine::Vector3 at = camera->transform()->position();
    // A pan shows as a moved camera and a stroke as a longer painting order; either one rules the
    // tap out. A press off the board or over a widget stored cell -1 and fails here as well.
    const bool tap = press_.cell >= 0 && engine::Time::time() - press_.start <= kTapSeconds &&
                     at.x == press_.camera.x && at.y == press_.camera.y &&
                     board->order().size() == press_.painted && playing();
    if (tap) wrongTap(press_.cell);
}

void BoardPointer::wrongTap(int cell) {
    const int colour = board->colourOf(cell);
    // With no colour selected (0 or less) no tap counts as wrong.
    if (board->painted(cell) || colour == board->selected() || board->selected() <= 0) return;
    marks->flash(cell);
    board->tappedOtherColour(colour);
}

}  // namespace hueworks
