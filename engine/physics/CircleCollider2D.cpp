/*
 * The local radius and offset become a world centre and radius in updateShape(), and the shape
 * tests work from that cached pair. Containment and overlap compare squared distances, while the
 * ray test solves a quadratic. Touching counts as a hit.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    radius_ = std::abs(radius);
    markShapeDirty();
}

void CircleCollider2D::describe(nlohmann::json& out) const {
    out["radius"] = radius_;
    out["enabled"] = enabled();
}

void CircleCollider2D::updateShape() {
    const Transform* t = transform();
    Vector2 o = offset();
    center_ = t->transformPoint({o.x, o.y, 0});
    Vector3 s = t->lossyScale();
    // The absolute values keep the radius positive on mirrored objects: radius 0.5 under scale (2,
    // -3) becomes 1.5.
    worldRadius_ = radius_ * std::max(std::abs(s.x), std::abs(s.y));
}

Rect CircleCollider2D::shapeBounds() const {
    return {center_.x - worldRadius_, center_.y - worldRadius_, 2 * worldRadius_, 2 * worldRadius_};
}

bool CircleCollider2D::shapeContains(Vector2 point) const {
    return (point - center_).sqrMagnitude() <= worldRadius_ * worldRadius_;
}

bool CircleCollider2D::shapeOverlapsCircle(Vector2 center, float radius) const {
    float reach = worldRadius_ + radius;
    return (center - center_).sqrMagnitude() <= reach * reach;
}

bool CircleCollider2D::shapeRaycast(Vector2 origin, Vector2 direction, float maxDistance,
                                    float& distance) const {
    Vector2 m = origin - center_;
    float c = m.sqrMagnitude() - worldRadius_ * worldRadius_;
    if (c <= 0) {  // starts inside
        distance = 0;
        return true;
    }
    // With a unit direction the squared term has factor 1, so the roots are -b ± sqrt(b * b - c).
    // From 5 units away straight at a circle of radius 1, b = -5 and c = 24, giving t = 5 - 1 = 4.
    float b = Vector2::dot(m, direction);
    if (b > 0) return false;  // outside and pointing away
    float disc = b * b - c;
    // A negative value means that the ray's line passes the circle without touching it.
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = std::max(0.0f, t);
    return true;
}

}  // namespace engine
