/*
 * updateShape() turns the local size and offset into a world centre, two unit axes and
 * half-extents, and the shape tests read only those. Points and rays are projected onto the axes
 * by toBox(), which reduces a turned box to an upright one centred on zero. The cached values must
 * therefore be current before a test runs.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
    size_ = {std::abs(size.x), std::abs(size.y)};
    markShapeDirty();
}

void BoxCollider2D::describe(nlohmann::json& out) const {
    out["size"] = {size_.x, size_.y};
    out["enabled"] = enabled();
}

void BoxCollider2D::updateShape() {
    const Transform::Affine w = transform()->worldAffine();
    Vector2 o = offset();
    center_ = w.apply(o.x, o.y);
    // The box's local axes in the world, scaled; their lengths give the world half-extents.
    Vector2 ex = w.apply(o.x + 1, o.y) - center_;
    // Subtracting the centre cancels the translation, leaving where one local unit along each axis
    // ends up in the world.
    Vector2 ey = w.apply(o.x, o.y + 1) - center_;
    float lx = ex.magnitude(), ly = ey.magnitude();
    // A zero scale leaves no direction to normalise, so a substitute axis is used; the matching
    // half-extent is still 0.
    axisU_ = lx > 0 ? ex / lx : Vector2{1, 0};
    axisV_ = ly > 0 ? ey / ly : Vector2{-axisU_.y, axisU_.x};
    // Size 3 under a scale of 2 gives a half-extent of 3 / 2 * 2 = 3.
    half_ = {size_.x / 2 * lx, size_.y / 2 * ly};
}

Rect BoxCollider2D::shapeBounds() const {
    // Each axis adds its share of the half-extents: a unit square turned 45 degrees reaches 0.707
    // either way, so its box is 1.414 wide.
    float w = std::abs(axisU_.x) * half_.x + std::abs(axisV_.x) * half_.y;
    float h = std::abs(axisU_.y) * half_.x + std::abs(axisV_.y) * half_.y;
    return {center_.x - w, center_.y - h, 2 * w, 2 * h};
}

Vector2 BoxCollider2D::toBox(Vector2 p) const {
    Vector2 d = p - center_;
    return {Vector2::dot(d, axisU_), Vector2::dot(d, axisV_)};
}

bool BoxCollider2D::shapeContains(Vector2 point) const {
    Vector2 l = toBox(point);
    return std::abs(l.x) <= half_.x && std::abs(l.y) <= half_.y;
}

bool BoxCollider2D::shapeOverlapsCircle(Vector2 center, float radius) const {
    Vector2 l = toBox(center);
    // This is the gap from the box to the circle's centre on each axis, 0 where the centre is
    // within the extent. With half-extents 1, a centre at (4, 5) leaves (3, 4), so radius 5 just
    // touches.
    Vector2 outside{std::max(0.0f, std::abs(l.x) - half_.x), std::max(0.0f, std::abs(l.y) - half_.y)};
    return outside.sqrMagnitude() <= radius * radius;
}

bool BoxCollider2D::shapeRaycast(Vector2 origin, Vector2 direction, float maxDistance,
                                 float& distance) const {
    Vector2 o = toBox(origin);
    Vector2 d{Vector2::dot(direction, axisU_), Vector2::dot(direction, axisV_)};
    // Starting at 0 makes a ray from inside report 0 and rejects boxes behind the origin.
    float tEnter = 0, tExit = maxDistance;
    const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y}, hc[2] = {half_.x, half_.y};
    for (int i = 0; i < 2; ++i) {  // slab test on each box axis
        // A ray parallel to this pair of sides cannot cross them, so it misses unless it already
        // runs between them; this also avoids dividing by zero.
        if (std::abs(dc[i]) < 1e-12f) {
            if (std::abs(oc[i]) > hc[i]) return false;
            continue;
        }
        float t0 = (-hc[i] - oc[i]) / dc[i], t1 = (hc[i] - oc[i]) / dc[i];
        if (t0 > t1) std::swap(t0, t1);
        tEnter = std::max(tEnter, t0);
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    distance = tEnter;
    return true;
}

}  // namespace engine
