#pragma once
// How many screen pixels one layout unit of a root canvas takes: a constant factor, a scale that fits a
// reference resolution to the screen (matching width, height or a blend of both), or the design fit:
// a 1080 x 1920 design turned to the window's orientation, fitted whole and capped (see README).
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize, FitDesign };

class CanvasScaler : public Component {
public:
    // The design: its short side across the window's short side, its long side along the long side.
    static constexpr float kDesignShortSide = 1080;
    static constexpr float kDesignLongSide = 1920;
    // Past this a bigger window gives more room, not bigger widgets.
    static constexpr float kMaxDesignScale = 1.25f;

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
    // The design fit's scale for a window: the tighter of short/1080 and long/1920, capped.
    static float designScale(float screenWidth, float screenHeight);

private:
    void changed();
    UiScaleMode mode_ = UiScaleMode::ConstantPixelSize;
    float constant_ = 1;
    Vector2 reference_{800, 600};
    float match_ = 0;
};

}  // namespace engine
