/*
 * Works out the factor that Canvas::syncToScreen divides the screen size by. The setters store a
 * value and call changed(), which refits a canvas on the same object at once; scaleFor picks the
 * formula by mode.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::setScaleMode(UiScaleMode mode) {
    mode_ = mode;
    changed();
}

void CanvasScaler::setConstantScale(float scale) {
    // NaN fails the comparison and is refused along with zero and negatives; infinity needs the
    // second test.
    if (!(scale > 0) || !std::isfinite(scale)) {
        Log::warning("canvas scale {} ignored (must be positive)", scale);
        return;
    }
    constant_ = scale;
    changed();
}

void CanvasScaler::setReferenceResolution(Vector2 size) {
    if (!(size.x > 0) || !(size.y > 0)) {
        Log::warning("reference resolution {}x{} ignored (must be positive)", size.x, size.y);
        return;
    }
    reference_ = size;
    changed();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    match_ = Mathf::clamp01(match);
    changed();
}

float CanvasScaler::designScale(float w, float h) {
    if (!(w > 0) || !(h > 0)) return 1;
    const float shortSide = std::min(w, h), longSide = std::max(w, h);
    // 1280 x 720 gives 0.667 for both sides; 2560 x 1440 would give 1.333 and is capped at 1.25.
    return std::min({shortSide / kDesignShortSide, longSide / kDesignLongSide, kMaxDesignScale});
}

float CanvasScaler::scaleFor(float w, float h) const {
    if (mode_ == UiScaleMode::ConstantPixelSize) return constant_;
    if (mode_ == UiScaleMode::FitDesign) return designScale(w, h);
    if (w <= 0 || h <= 0) return 1;
    // Blending in log space keeps a 2x-wide and a 2x-tall screen symmetric.
    float lw = std::log2(w / reference_.x), lh = std::log2(h / reference_.y);
    // With reference 800 x 600, a 1600 x 600 screen and match 0.5, lw is 1 and lh is 0, so the
    // factor is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * match_);
}

void CanvasScaler::changed() {
    if (auto* c = getComponent<Canvas>()) c->syncToScreen();
}

}  // namespace engine
