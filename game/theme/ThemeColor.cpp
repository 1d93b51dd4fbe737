/*
 * Ties a graphic to a theme role through a component on the graphic's own object. Binding applies
 * the paint and records which look was used; a settings change needs that record to work out the
 * old colour and carry the graphic's opacity over to the new one.
 */
#include "game/theme/ThemeColor.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace hueworks {

engine::Color Paint::in(const Theme& theme) const {
    const engine::Color c = theme[role];
    return c.withAlpha(c.a * alpha);
}

ThemeColor* ThemeColor::of(const engine::Graphic& graphic) {
    // One object can hold several bindings, so the match is by target rather than by the first
    // component found.
    for (ThemeColor* binding : graphic.gameObject()->getComponents<ThemeColor>())
        if (binding->target_.get() == &graphic) return binding;
    return nullptr;
}

void ThemeColor::bindGraphic(engine::Graphic* graphic, Paint paint) {
    if (!graphic) return;
    ThemeColor* binding = of(*graphic);
    if (!binding) {
        binding = graphic->gameObject()->addComponent<ThemeColor>();
        binding->target_ = graphic;
    }
    binding->paint = paint;
    const Theme& theme = Theme::current();
    binding->night_ = theme.night;
    graphic->setColor(paint.in(theme));
}

void ThemeColor::displaySettingsChanged(const DisplaySettings& settings) {
    engine::Graphic* graphic = target_.get();
    if (!graphic) return;
    const engine::Color was = paint.in(Theme::of(night_));
    const engine::Color now = paint.in(Theme::of(settings.nightMode));
    night_ = settings.nightMode;
    // The graphic keeps its opacity relative to the role's (a fade in progress goes on).
    const float alpha = was.a > 0 ? graphic->color().a * now.a / was.a : graphic->color().a;
    // Dim half faded by day, 0.275 of 0.55, becomes 0.31 of 0.62 by night.
    graphic->setColor(now.withAlpha(std::clamp(alpha, 0.f, 1.f)));
}

void ThemeColor::describe(nlohmann::json& out) const {
    out["themeRole"] = static_cast<int>(paint.role);
}

}  // namespace hueworks
