#pragma once
// Scrolls the palette bar sideways: value 0 puts the bar at x 540, 100 at 540 − half its width.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Slider;
}  // namespace engine

namespace hueworks {

class ColorBarSlider : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> boardTransform;
    float barY = 150;  // the bar's height on the screen (layout: the scene may lift it over a banner)

    void sliderControl();

protected:
    void start() override;
};

}  // namespace hueworks
