#pragma once
// Places the settings screen's two groups (play and sound, display): one over the other in a column as
// wide as a phone, or side by side when the screen is wide enough for two.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class SettingPanelsLayout : public engine::Component, public FramedLayout {
public:
    static constexpr float kRowHeight = 125;  // design units
    static constexpr float kHeading = 64;
    static constexpr float kTop = 40;          // the first group under the area's top
    static constexpr float kColumnMax = 1200;  // a single column's widest
    static constexpr float kSideMin = 700;     // each of two columns at least
    static constexpr float kGap = 40;

    engine::Ref<engine::RectTransform> play, display;
    float top = kTop;

    // The groups for an area this wide (design units); side by side only in a landscape window.
    void arrange(float areaWidth, bool landscape);
    // One row's parts (child 0 its control at the right, "IconDisc" at the left, "Label" between):
    // roomy across a phone, tighter in one of two columns.
    static void placeRow(engine::RectTransform& row, bool compact);
    void layOut(const MenuFrame& frame) override { arrange(frame.screen().x, frame.landscape); }
    bool sideBySide() const { return sideBySide_; }

private:
    void placeRows(bool compact);
    bool sideBySide_ = false;
};

}  // namespace hueworks
