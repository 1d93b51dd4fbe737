/*
 * Switches a star between its two sprites; the state is kept even without an Image.
 */
#include "achievements/Star.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace hueworks {

void Star::showIcon(int i) {
    lit_ = i == 1;
    if (auto* image = getComponent<engine::Image>()) image->setSprite(skillIcon[lit_ ? 1 : 0]);
}

}  // namespace hueworks
