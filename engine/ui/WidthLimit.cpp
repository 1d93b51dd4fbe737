/*
 * Caps the width of a stretched rect by rewriting its horizontal size delta whenever the rect
 * changes.
 */
#include "engine/ui/WidthLimit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void WidthLimit::setMaxWidth(float maxWidth) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    // Written as a negation so that NaN is refused as well.
    if (!rt || !(maxWidth > 0)) {
        Log::warning("width limit on '{}' ignored (needs a UI rect and a positive width)", name());
        return;
    }
    maxWidth_ = maxWidth;
    // Saved before refit, which overwrites the size delta.
    margins_ = rt->sizeDelta().x;
    refit();
}

void WidthLimit::refit() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* parent = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    // Setting the size delta can call back into here through onRectChanged; fitting_ ends that
    // loop.
    if (!parent || !(maxWidth_ > 0) || fitting_) return;
    fitting_ = true;
    const float span = parent->size().x * (rt->anchorMax().x - rt->anchorMin().x);
    // With margins of -80 and a maximum of 600, a parent 1000 wide gives 600 (delta -400), one 500
    // wide gives 420 (delta -80).
    const float width = std::min(maxWidth_, span + margins_);
    rt->setSizeDelta({width - span, rt->sizeDelta().y});
    fitting_ = false;
}

}  // namespace engine
