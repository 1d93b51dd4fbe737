/*
 * Forwards static queries to the world that PhysicsWorld2D::current() returns at call time,
 * keeping no state, so results follow the current engine.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Null when no collider on the masked layers contains the point.
Collider2D* Physics2D::overlapPoint(Vector2 point, int layerMask) {
    return PhysicsWorld2D::current().overlapPoint(point, layerMask);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point, int layerMask) {
    return PhysicsWorld2D::current().overlapPointAll(point, layerMask);
}

Collider2D* Physics2D::overlapCircle(Vector2 center, float radius, int layerMask) {
    return PhysicsWorld2D::current().overlapCircle(center, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 center, float radius, int layerMask) {
    return PhysicsWorld2D::current().overlapCircleAll(center, radius, layerMask);
}

// distance is in world units, since the world normalises direction first.
RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return PhysicsWorld2D::current().raycast(origin, direction, distance, layerMask);
}

}  // namespace engine
