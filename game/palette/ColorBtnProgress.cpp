#include "game/palette/ColorBtnProgress.h"

#include "engine/ui/Image.h"

namespace hueworks {

void ColorBtnProgress::setProgressColorBtn(int remainPixel) {
    // A colour with no cells (never the case for a shipped picture) shows a full gauge, not a division by
    // zero.
    const float fill = maxPixel > 0 ? 1.f - static_cast<float>(remainPixel) / maxPixel : 1.f;
    if (progressImage) progressImage->setFillAmount(fill);
}

}  // namespace hueworks
