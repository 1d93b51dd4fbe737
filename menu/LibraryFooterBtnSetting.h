#pragma once
// Layout of one tab bar button: a quarter of the design's width and the bar's height in portrait,
// the rail's width in landscape; its icon a fifteenth of the width, raised a little, its label at
// W div 24.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class LibraryFooterBtnSetting : public engine::Behaviour {
public:
    static constexpr float kRailButtonHeight = 200;

    engine::Ref<engine::RectTransform> icon;
    engine::Ref<engine::Text> label;

    // Called by the footer after it placed the button.
    void layOut(const MenuFrame& frame);

protected:
    void start() override { layOut(MenuFrame::of(*this)); }
};

}  // namespace hueworks
