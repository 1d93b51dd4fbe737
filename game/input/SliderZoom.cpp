#include "game/input/SliderZoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"

namespace hueworks {

void SliderZoom::awake() {
    if (!slider) slider = getComponent<engine::Slider>();
}

void SliderZoom::start() {
    if (!slider) return;
    // Value 0 is raised to the minimum of the range the zoom control gave, which it hears: the camera
    // starts fully zoomed out.
    slider->onValueChanged.addListener([this](float value) {
        if (!quiet_) slid.invoke(value);
    });
    slider->setValueWithoutNotify(0);
    slid.invoke(slider->value());
}

float SliderZoom::value() const {
    return slider ? slider->value() : 0.f;
}

void SliderZoom::setValueSlider(float value) {
    if (slider) slider->setValue(value);
}

void SliderZoom::showValueSlider(float value) {
    if (slider) slider->setValueWithoutNotify(value);
}

void SliderZoom::setRange(float minValue, float maxValue, float value) {
    if (!slider) return;
    quiet_ = true;
    slider->setMaxValue(maxValue);
    slider->setMinValue(minValue);
    slider->setValueWithoutNotify(value);
    quiet_ = false;
}

}  // namespace hueworks
