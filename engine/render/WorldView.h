#pragma once
// The main camera's world-to-screen mapping for one frame, worked out once and shared by every
// world drawable (the camera's own conversions re-read the screen and its transform on each call).
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class FontMetrics;

struct WorldView {
    Rect worldRect;  // what the camera sees: drawables wholly outside it emit nothing
    float pixelsPerUnitX = 1, pixelsPerUnitY = 1;
    float cameraX = 0, cameraY = 0;
    float halfWidth = 0, halfHeight = 0;  // the viewport's centre in pixels (the screen's without one)
    const FontMetrics* fonts = nullptr;   // what world text measures with (the render module's)

    static WorldView of(const Camera& camera);

    // The same arithmetic as Camera::worldToScreenPoint, so both agree to the last bit.
    Vector2 toScreen(Vector2 w) const {
        return {(w.x - cameraX) * pixelsPerUnitX + halfWidth, (w.y - cameraY) * pixelsPerUnitY + halfHeight};
    }
    // Touching counts as seen (a cell on the view's edge still draws its sliver).
    bool sees(Vector2 lo, Vector2 hi) const {
        return hi.x >= worldRect.xMin() && lo.x <= worldRect.xMax() && hi.y >= worldRect.yMin() &&
               lo.y <= worldRect.yMax();
    }
};

}  // namespace engine
