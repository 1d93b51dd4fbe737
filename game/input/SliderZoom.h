#pragma once
// The zoom slider of the playing screen. It runs the other way from the camera size: its maximum is
// the closest zoom (camera size = minCameraSize + maxCameraSize - value). The zoom control sets its
// range and hears what the player slides it to.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Signal.h"

namespace engine {
class Camera;
class Slider;
}  // namespace engine

namespace hueworks {

class ZoomInZoomOut;

class SliderZoom : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<ZoomInZoomOut> zoomInZoomOut;
    engine::Ref<engine::Slider> slider;

    // Sets the slider's value when there is a slider (its listener hears it like a player's change).
    void setValueSlider(float value);
    // The same without calling the listener (a camera size already applied).
    void showValueSlider(float value);
    // A new range (the largest camera size changed) with the slider showing value, without calling back.
    void setRange(float minValue, float maxValue, float value);
    float value() const;
    // The slider's value, as the player (or setValueSlider) moved it.
    engine::Signal<float> slid;

protected:
    void awake() override;
    void start() override;

private:
    bool quiet_ = false;  // range changes from code: the listener stays out of it
};

}  // namespace hueworks
