#pragma once
// Scrolls the palette bar. Inside its area (the scene) the bar scrolls by rows: 0 shows the first row
// at the top, 100 the last at the bottom, and the slider follows the bar when it is scrolled some
// other way (dragged, the wheel, a colour revealed). Without an area: value 0 puts the bar at x 540,
// 100 at 540 less half its width.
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

    void sliderControl();
    // How far the rows reach below the area, in the bar's units (0: every row shows).
    float overflow() const;

protected:
    void start() override;
    void lateUpdate() override;

private:
    engine::RectTransform* area() const;
};

}  // namespace hueworks
