#pragma once
// Base of the 2D colliders. A collider is indexed by the physics world while it is enabled on an
// active object; moving it (or any ancestor), resizing or re-offsetting it re-indexes it before the
// next query. Its layer is its object's layer, read at query time.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class PhysicsWorld2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void setOffset(Vector2 offset);
    int layer() const;

    // World-space box around the shape.
    Rect bounds() const;
    bool overlapPoint(Vector2 point) const;
    bool overlapCircle(Vector2 center, float radius) const;
    // Distance along the unit direction at which the ray enters the shape (0 when it starts inside);
    // false when it misses within maxDistance.
    bool raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;

protected:
    Collider2D() = default;
    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;
    // Recomputes the world shape now; called by the world before it indexes or queries.
    virtual void updateShape() = 0;
    virtual bool shapeContains(Vector2 point) const = 0;
    virtual bool shapeOverlapsCircle(Vector2 center, float radius) const = 0;
    virtual bool shapeRaycast(Vector2 origin, Vector2 direction, float maxDistance,
                              float& distance) const = 0;
    // World-space box around the world shape as last computed.
    virtual Rect shapeBounds() const = 0;
    // The shape changed: recompute it and re-index before the next query.
    void markShapeDirty();

private:
    friend class PhysicsWorld2D;
    // Brings the world shape up to date (always recomputed while not indexed: nothing tracks moves then).
    void ensureShape() const;

    Vector2 offset_;
    PhysicsWorld2D* owner_ = nullptr;
    // Indexed cells (empty range: none); a shape whose cells do not fit 16 bits goes to the oversize list.
    std::int16_t cellX0_ = 0, cellY0_ = 0, cellX1_ = -1, cellY1_ = -1;
    std::uint32_t slot_ = 0;  // position in the world's collider list
    bool shapeDirty_ : 1 = true;
    bool queued_ : 1 = false;    // waiting in the world's re-index list
    bool oversize_ : 1 = false;  // kept in the world's list of colliders too big for the grid
};

}  // namespace engine
