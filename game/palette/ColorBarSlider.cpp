/*
 * Keeps a 0 to 100 slider and the bar's scroll offset in step both ways: a slider change moves the
 * bar, and lateUpdate writes the bar's actual place back to the slider. That write does not
 * notify, so it never comes back round through sliderControl.
 */
#include "game/palette/ColorBarSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace hueworks {

void ColorBarSlider::start() {
    if (slider)
        slider->onValueChanged.addListener([self = engine::Ref<ColorBarSlider>(this)](float) {
            if (self) self->sliderControl();
        });
}

engine::RectTransform* ColorBarSlider::area() const {
    return boardTransform ? dynamic_cast<engine::RectTransform*>(boardTransform->parent()) : nullptr;
}

float ColorBarSlider::overflow() const {
    const engine::RectTransform* a = area();
    return a ? std::max(0.f, boardTransform->size().y - a->size().y) : 0.f;
}

void ColorBarSlider::sliderControl() {
    if (!slider || !boardTransform) return;
    const float value = slider->value();
    if (!area()) {
        const float width = boardTransform->sizeDelta().x;
        // A bar 1000 wide at value 50 lands at x 540 - 250 = 290.
        boardTransform->setPosition({value * -0.01f * width * 0.5f + 540.f, barY, 0.f});
        return;
    }
    boardTransform->setAnchoredPosition({boardTransform->anchoredPosition().x, value * 0.01f * overflow()});
}

void ColorBarSlider::lateUpdate() {
    if (!slider || !boardTransform || !area()) return;
    const float range = overflow();
    // A bar pulled past either end still reads 0 or 100.
    const float shown =
        range > 0 ? std::clamp(boardTransform->anchoredPosition().y / range, 0.f, 1.f) * 100 : 0;
    if (std::abs(shown - slider->value()) > 0.01f) slider->setValueWithoutNotify(shown);
}

}  // namespace hueworks
