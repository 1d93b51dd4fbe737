#pragma once
// A palette button's gauge: how much of its colour is painted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace hueworks {

class ColorBtnProgress : public engine::Component {
public:
    engine::Ref<engine::Image> progressImage;  // fill 0 = empty, 1 = full
    float maxPixel = 0;

    void setMaxPixelColorBtn(float max) { maxPixel = max; }
    void setProgressColorBtn(int remainPixel);
};

}  // namespace hueworks
