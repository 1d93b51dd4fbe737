#pragma once
// A scrolling view: its content rectangle moves inside the viewport when dragged (vertically and/or
// horizontally), keeps moving with inertia after release, and springs back past the ends (elastic) or
// stops at them (clamped). The wheel scrolls it too. Positions are content anchored positions in the
// viewport's space; normalizedPosition is 0 at the bottom/left end, 1 at the top/right end.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Signal<Vector2> onValueChanged;  // the normalized position

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* c) { content_ = c; }
    // The visible area; the scroll view's own rectangle when unset.
    RectTransform* viewport() const;
    void setViewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setAxes(bool horizontal, bool vertical);
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds > 0 ? seconds : 0.01f; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Share of the speed kept after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r);
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }

    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float v) { setNormalized(1, v); }
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float v) { setNormalized(0, v); }
    // Moves the content the least that shows the whole of a rectangle inside it (screen pixels), with
    // `margin` pixels around it where the content allows; what cannot fit keeps its start in view.
    void reveal(const Rect& screenRect, float margin = 0);

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;
    void describe(nlohmann::json& out) const override;

protected:
    void lateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // in viewport space, grown to the view when smaller
    Vector2 offsetFor(Vector2 delta) const;
    Vector2 localPoint(Vector2 screen) const;
    void moveContent(Vector2 anchored);
    void setNormalized(int axis, float value);

    Ref<RectTransform> content_, viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_, contentStart_, previous_;
    bool hasPrevious_ = false;
};

}  // namespace engine
