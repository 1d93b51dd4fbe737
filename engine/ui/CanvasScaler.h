#pragma once
// How many screen pixels one layout unit of a root canvas takes: a constant factor, or a scale that
// fits a reference resolution to the screen (matching width, height or a blend of both). The game
// sets the reference to the screen's own size, so one unit is one pixel.
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    UiScaleMode scaleMode() const { return mode_; }
    void setScaleMode(UiScaleMode mode);
    float constantScale() const { return constant_; }
    void setConstantScale(float scale);
    Vector2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vector2 size);
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float match);

    float scaleFor(float screenWidth, float screenHeight) const;

private:
    void changed();
    UiScaleMode mode_ = UiScaleMode::ConstantPixelSize;
    float constant_ = 1;
    Vector2 reference_{800, 600};
    float match_ = 0;
};

}  // namespace engine
