/*
 * Copies the camera's view into plain numbers; fonts stays null here, in which case TextMesh::draw
 * falls back to the render module's metrics.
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
    // Casting before halving keeps the half pixel: 1081 gives 540.5.
    v.halfWidth = static_cast<float>(camera.pixelWidth()) / 2;
    v.halfHeight = static_cast<float>(camera.pixelHeight()) / 2;
    return v;
}

}  // namespace engine
