#pragma once
// The transform of a UI object: a rectangle placed inside its parent's rectangle by anchors (fractions
// of the parent), a pivot (fraction of itself), an anchored position (pivot relative to the anchors)
// and a size delta (size beyond the anchors' span). Local and world positions stay ordinary transform
// positions, so setting a UI object's world position works like any object's.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void setAnchorMin(Vector2 a);
    void setAnchorMax(Vector2 a);
    void setAnchors(Vector2 min, Vector2 max);
    void setPivot(Vector2 p);
    void setSizeDelta(Vector2 s);
    void setAnchoredPosition(Vector2 p);

    // Edges relative to the anchors: offsetMin = lower-left corner, offsetMax = upper-right corner.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void setOffsetMin(Vector2 v);
    void setOffsetMax(Vector2 v);
    // Makes the rect this size along one axis, whatever the anchors.
    void setSizeWithCurrentAnchors(RectAxis axis, float size);
    // Stretches over the whole parent with no margin.
    void stretchToParent();

    // In local space: x, y = -pivot · size.
    Rect rect() const;
    Vector2 size() const { return size_; }
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels on an overlay canvas).
    std::array<Vector3, 4> worldCorners() const;
    // The axis-aligned bounds of the world corners.
    Rect worldRect() const;
    bool containsScreenPoint(Vector2 p) const;

    // Re-reads the parent's rectangle: keeps the anchored position and size delta (a root canvas sets
    // its own size through setRootSize).
    void refreshFromParent();
    void setRootSize(Vector2 size);

    void describe(nlohmann::json& out) const override;

protected:
    void onParentChanged() override;
    void onChildrenReordered() override;

private:
    Rect parentRect() const;
    Vector2 anchorReference(const Rect& parent) const;
    void recalc(bool shapeChanged = false);
    void shapeChanged(bool sizeChanged);
    template <typename F>
    void notify(F&& f);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    Vector2 reference_;       // where the anchors put the pivot when the anchored position is zero
    bool rootSized_ = false;  // a root canvas: size given, not derived from a parent
    bool placed_ = false;     // the first parent (at creation) keeps the anchored position
    Vector2 rootSize_;
};

}  // namespace engine
