/*
 * Switches a star between its two sprites and remembers the lit state, so a display settings
 * change can redraw it.
 */
#include "achievements/Star.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/theme/Theme.h"

namespace hueworks {

void Star::showIcon(int i) {
    lit_ = i == 1;
    auto* image = getComponent<engine::Image>();
    if (!image) return;
    image->setSprite(skillIcon[lit_ ? 1 : 0]);
    image->setColor(lit_ ? engine::Color::white() : Theme::current()[UiRole::Track]);
}

}  // namespace hueworks
