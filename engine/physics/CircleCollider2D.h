#pragma once
// A circle of radius (local units) around offset; scales with the larger of its object's x/y scale.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    // Negative radii are taken as their magnitude.
    void setRadius(float radius);
    void describe(nlohmann::json& out) const override;

protected:
    void updateShape() override;
    Rect shapeBounds() const override;
    bool shapeContains(Vector2 point) const override;
    bool shapeOverlapsCircle(Vector2 center, float radius) const override;
    bool shapeRaycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const override;

private:
    float radius_ = 0.5f;
    Vector2 center_;
    float worldRadius_ = 0.5f;
};

}  // namespace engine
