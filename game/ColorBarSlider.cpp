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
        boardTransform->setAnchoredPosition({value * -0.01f * width * 0.5f + area->size().x / 2, 0});
    }
}

}  // namespace hueworks
