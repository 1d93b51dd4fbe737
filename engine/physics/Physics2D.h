#pragma once
// The familiar static entry points for 2D physics queries, forwarding to the current engine's
// PhysicsWorld2D. Results come in creation order of the colliders (see PhysicsWorld2D).
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

struct Physics2D {
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Collider2D* overlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers);
    static Collider2D* overlapCircle(Vector2 center, float radius, int layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = kDefaultRaycastLayers);
    static RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
