/*
 * Moves the bar only when the slider reports a change or sliderControl is called; start just
 * attaches the listener.
 */
#include "game/ColorBarSlider.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace hueworks {

void ColorBarSlider::start() {
    // The captured Ref lets the callback skip a component that has since been destroyed.
    if (slider) slider->onValueChanged.addListener([self = engine::Ref<ColorBarSlider>(this)](float) {
        if (self) self->sliderControl();
    });
}

void ColorBarSlider::sliderControl() {
    if (!slider || !boardTransform) return;
    const float width = boardTransform->sizeDelta().x;
    // With a width of 1000, value 50 gives 540 - 250 = 290.
    boardTransform->setPosition({slider->value() * -0.01f * width * 0.5f + 540.f, barY, 0.f});
}

}  // namespace hueworks
