/*
 * Drives a looping highlight across the child images by rewriting their alpha from unscaled time
 * each frame; it does nothing without children or with a period of zero or less.
 */
#include "scenes/SplashPulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace hueworks {

void SplashPulse::update() {
    int n = transform()->childCount();
    if (n == 0 || period <= 0) return;
    float phase = std::fmod(engine::Time::unscaledTime() / period, 1.0f) * static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        auto* image = transform()->getChild(i)->gameObject()->getComponent<engine::Image>();
        if (!image) continue;
        // Child i peaks at phase i + 0.5. With 5 children and phase 4.9, child 0 is 4.4 away,
        // wrapped to 0.6, giving alpha 0.55.
        float d = std::fabs(phase - static_cast<float>(i) - 0.5f);
        d = std::fmin(d, static_cast<float>(n) - d);  // wraps around the row
        engine::Color c = image->color();
        c.a = 0.25f + 0.75f * std::fmax(0.0f, 1.0f - d);
        image->setColor(c);
    }
}

}  // namespace hueworks
