#pragma once
// Something a canvas draws and the pointer can hit: a colour (fadeable by tweens), a raycast-target
// switch and a tint that controls apply on press (kept apart from the colour, so tweens and tints
// never fight).
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class DrawList;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // The colour as drawn.
    Color drawColor() const { return color_ * tint_; }

    RectTransform* rectTransform() const;
    // Adds this graphic's items; clip is the mask rectangle it is drawn inside, if any.
    virtual void populate(DrawList& out, const std::optional<Rect>& clip) const = 0;
    // True when the screen point is on this graphic.
    virtual bool hitTest(Vector2 screenPoint) const;

    void describe(nlohmann::json& out) const override;

protected:
    Graphic() = default;
    // Subclasses that override these call the base: they register the graphic with the UI walk.
    void awake() override;
    void onDestroy() override;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
