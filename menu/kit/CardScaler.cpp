/*
 * Scales the body evenly by the tighter axis: a 400 x 300 card of 500 x 500 design gives 0.6.
 */
#include "menu/kit/CardScaler.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace hueworks {

void CardScaler::fit() {
    auto* card = dynamic_cast<engine::RectTransform*>(transform());
    if (!card || !body || design.x <= 0 || design.y <= 0) return;
    const engine::Vector2 size = card->size();
    const float scale = std::min(size.x / design.x, size.y / design.y);
    // An empty card keeps the last scale.
    if (scale > 0) body->setLocalScale({scale, scale, 1});
}

}  // namespace hueworks
