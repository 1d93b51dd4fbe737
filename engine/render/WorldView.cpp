/*
 * Copies a camera's position, scale and viewport into plain numbers for toScreen() and sees().
 */
#include "engine/render/WorldView.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

WorldView WorldView::of(const Camera& camera) {
    WorldView v;
    v.worldRect = camera.viewRect();
    v.pixelsPerUnitX = camera.pixelsPerUnitX();
    v.pixelsPerUnitY = camera.pixelsPerUnitY();
    Vector3 cam = camera.transform()->position();
    v.cameraX = cam.x;
    v.cameraY = cam.y;
    const Rect pixels = camera.pixelRect();
    // The centre, not half the size: a viewport from x 400 to 800 gives 600.
    v.halfWidth = pixels.center().x;
    v.halfHeight = pixels.center().y;
    return v;
}

}  // namespace engine
