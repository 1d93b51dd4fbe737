#pragma once
// Scrolls the palette bar sideways: value 0 puts the bar's left edge at the middle of its area (x 540
// on a 1080-wide screen), 100 at the middle less half its width. As a grid (a side column) it scrolls
// the rows up instead: 0 shows the first row, 100 the last.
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
    float barY = 150;  // the bar's height on the screen when it has no area around it
    bool vertical = false;

    void sliderControl();

protected:
    void start() override;
};

}  // namespace hueworks
