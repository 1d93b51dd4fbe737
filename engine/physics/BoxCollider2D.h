#pragma once
// A rectangle of size (local units, centred on offset) that turns and scales with its object.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    // Negative sizes are taken as their magnitude.
    void setSize(Vector2 size);
    void describe(nlohmann::json& out) const override;

protected:
    void updateShape() override;
    Rect shapeBounds() const override;
    bool shapeContains(Vector2 point) const override;
    bool shapeOverlapsCircle(Vector2 center, float radius) const override;
    bool shapeRaycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const override;

private:
    // The box relative to its own axes: local coordinates of p.
    Vector2 toBox(Vector2 p) const;

    Vector2 size_{1, 1};
    Vector2 center_, axisU_{1, 0}, axisV_{0, 1}, half_{0.5f, 0.5f};  // world shape
};

}  // namespace engine
