#pragma once
// The three pointer tests the gestures and boosters ask: over a widget, over a cell, and which object
// is under the pointer. The pointer is the first finger while one is down, else the mouse.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace hueworks {

class CheckIfUI {
public:
    // Any widget under the pointer, as the event system sees it, on the layer "UI".
    static bool IsPointerOverUIElement();
    // The main camera draws the world only in its viewport: a pointer outside it is not over the board.
    static bool IsPointerOffBoard();
    // Any 2D collider at the pointer's world point (all layers) on an object of the layer "Pixel".
    static bool IsPointerOverPixelElement();
    // The object name of the first 2D collider at the pointer's world point, or "Null".
    static std::string returnPixelHitName();

    static engine::Vector2 pointerScreenPosition();
    // The pointer through the main camera (z = the camera's z); the screen point itself without a camera.
    static engine::Vector3 pointerWorldPosition();
};

}  // namespace hueworks
