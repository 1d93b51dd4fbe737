/*
 * Ties the zoom slider to the camera size: start gives the slider its range, listens to it and
 * sets the first size, while setRange changes the range later.
 */
#include "game/SliderZoom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/ZoomInZoomOut.h"

namespace hueworks {

void SliderZoom::awake() {
    if (!slider) slider = getComponent<engine::Slider>();
}

void SliderZoom::start() {
    if (!slider || !zoomInZoomOut) return;
    quiet_ = true;
    slider->setMaxValue(zoomInZoomOut->maxCameraSize);
    slider->setMinValue(zoomInZoomOut->minSize());
    quiet_ = false;
    // Value 0 is raised to the minimum, which the listener hears: the camera starts fully zoomed out.
    slider->onValueChanged.addListener([this](float value) {
        if (!quiet_ && zoomInZoomOut) zoomInZoomOut->setCameraSizeBySlider(value);
    });
    slider->setValueWithoutNotify(0);
    zoomInZoomOut->setCameraSizeBySlider(slider->value());
}

// Notifies, so the camera follows; showValueSlider moves the handle without that.
void SliderZoom::setValueSlider(float value) {
    if (slider) slider->setValue(value);
}

void SliderZoom::showValueSlider(float value) {
    if (slider) slider->setValueWithoutNotify(value);
}

void SliderZoom::setRange(float minValue, float maxValue, float value) {
    if (!slider) return;
    // Moving the bounds can shift the value; the listener must not pass such a half-set value to
    // the camera.
    quiet_ = true;
    slider->setMaxValue(maxValue);
    slider->setMinValue(minValue);
    slider->setValueWithoutNotify(value);
    quiet_ = false;
}

}  // namespace hueworks
