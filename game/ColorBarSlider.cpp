#include "game/ColorBarSlider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace hueworks {

void ColorBarSlider::start() {
    if (slider)
        slider->onValueChanged.addListener([self = engine::Ref<ColorBarSlider>(this)](float) {
            if (self) self->sliderControl();
        });
}

float ColorBarSlider::contentWidth() const {
    float right = 0, left = 0;
    bool any = false;
    for (int i = 0; i < boardTransform->childCount(); ++i) {
        auto* r = dynamic_cast<engine::RectTransform*>(boardTransform->getChild(i));
        if (!r || !r->gameObject()->activeSelf() || r->gameObject()->destroyQueued()) continue;
        const float x = r->localPosition().x, half = r->size().x / 2;
        right = any ? std::max(right, x + half) : x + half;
        left = any ? std::min(left, x - half) : x - half;
        any = true;
    }
    return any ? right + std::max(0.f, left) : 0;  // the same margin after the last as before the first
}

void ColorBarSlider::sliderControl() {
    if (!slider || !boardTransform) return;
    const float value = slider->value();
    const float width = boardTransform->sizeDelta().x;
    auto* area = dynamic_cast<engine::RectTransform*>(boardTransform->parent());
    if (!area) {
        boardTransform->setPosition({value * -0.01f * width * 0.5f + 540.f, barY, 0.f});
    } else if (vertical) {
        const float overflow = std::max(0.f, boardTransform->size().y - area->size().y);
        boardTransform->setAnchoredPosition({0, value * 0.01f * overflow});
    } else {
        // From the first button at the left edge (0) to the last at the right edge (100): the bare
        // formula above starts the bar at the middle and, as the bar counts 200 per button where the
        // buttons stand 150 apart, leaves the last colours out of reach.
        boardTransform->setAnchoredPosition(
            {-value * 0.01f * std::max(0.f, contentWidth() - area->size().x), 0});
    }
}

}  // namespace hueworks
