#pragma once
// Scrolls the palette bar sideways. Inside its area (the scene): 0 shows the first button at the left
// edge, 100 the last at the right edge. Without one: value 0 puts the bar at x 540, 100 at 540 less
// half its width. As a grid (a side column) it scrolls the rows instead: 0 the first row, 100 the last.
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
    // Width of the buttons on the bar, with the margin before the first repeated after the last.
    float contentWidth() const;

protected:
    void start() override;
};

}  // namespace hueworks
