/*
 * Shape changes only set a flag and queue the collider; the world shape is recomputed when a query
 * or the index needs it. Public queries refresh the shape first, then call the subclass's test.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // owner_ is null once the world is gone, so either may be destroyed first.
    if (owner_) owner_->remove(this);
}

void Collider2D::setOffset(Vector2 offset) {
    offset_ = offset;
    markShapeDirty();
}

int Collider2D::layer() const {
    return gameObject() ? gameObject()->layer() : 0;
}

void Collider2D::ensureShape() const {
    if (!shapeDirty_ && owner_) return;
    auto* self = const_cast<Collider2D*>(this);  // the shape is a cache of the transform
    self->updateShape();
    // Only the dirty flag is cleared here. A collider already queued stays queued, so calling
    // bounds() early does not lose its re-indexing.
    self->shapeDirty_ = false;
}

Rect Collider2D::bounds() const {
    ensureShape();
    return shapeBounds();
}

bool Collider2D::overlapPoint(Vector2 point) const {
    ensureShape();
    return shapeContains(point);
}

bool Collider2D::overlapCircle(Vector2 center, float radius) const {
    ensureShape();
    return shapeOverlapsCircle(center, radius);
}

bool Collider2D::raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
    ensureShape();
    return shapeRaycast(origin, direction, maxDistance, distance);
}

void Collider2D::markShapeDirty() {
    shapeDirty_ = true;
    if (owner_) owner_->queueReindex(this);
}

void Collider2D::onEnable() {
    wantTransformChanges(true);
    // Moves made while disabled were not tracked, so the cached shape may be stale.
    shapeDirty_ = true;
    PhysicsWorld2D::current().add(this);
}

void Collider2D::onDisable() {
    wantTransformChanges(false);
    if (owner_) owner_->remove(this);
}

void Collider2D::onTransformChanged() {
    markShapeDirty();
}

}  // namespace engine
