#pragma once
// Binds a graphic's colour to a role of the theme: coloured now, and again (keeping the graphic's
// current opacity, so fades go on) whenever the display settings change.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"

namespace engine {
class Graphic;
}

namespace hueworks {

// A role, and the opacity of the colour drawn (over the role's own).
struct Paint {
    UiRole role;
    float alpha = 1;
    Paint(UiRole r, float a = 1) : role(r), alpha(a) {}  // NOLINT: roles read as paints
    engine::Color in(const Theme& theme) const;
};

class ThemeColor : public engine::Component, public DisplaySettingsListener {
public:
    Paint paint{UiRole::Ink};

    // Colours the graphic with the paint in the current theme and keeps it so; returns the graphic.
    template <typename G>
    static G* bind(G* graphic, Paint paint) {
        bindGraphic(graphic, paint);
        return graphic;
    }
    // The binding of this graphic, if any.
    static ThemeColor* of(const engine::Graphic& graphic);

    engine::Graphic* target() const { return target_.get(); }
    void displaySettingsChanged(const DisplaySettings& settings) override;
    void describe(nlohmann::json& out) const override;

private:
    static void bindGraphic(engine::Graphic* graphic, Paint paint);
    engine::Ref<engine::Graphic> target_;
    bool night_ = false;  // the look last applied
};

}  // namespace hueworks
