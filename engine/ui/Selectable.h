#pragma once
// Base of the controls: an interactable switch and a press tint on a target graphic (the graphic's
// tint, not its colour, so fades and colour tweens keep working).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

struct ColorTint {
    Color normal = Color::white();
    Color pressed{0.78f, 0.78f, 0.78f, 1.f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // The graphic tinted on press: the one set, else the graphic on the control's own object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    // Also tint every other graphic below the control (its icon and caption fade with it when disabled).
    void setTintChildren(bool on);
    ColorTint colors() const { return colors_; }
    void setColors(ColorTint c);
    bool pressed() const { return pressed_; }
    // Interactable, enabled and on an active object.
    bool isInteractable() const { return interactable_ && isActiveAndEnabled(); }

    void onPointerDown(PointerEventData& e) override;
    void onPointerUp(PointerEventData& e) override;

protected:
    void onEnable() override { refreshTint(); }
    void onDisable() override;
    void refreshTint();

private:
    Ref<Graphic> target_;
    bool targetSet_ = false;
    ColorTint colors_;
    bool interactable_ = true;
    bool tintChildren_ = false;
    bool pressed_ = false;
};

}  // namespace engine
