#pragma once
// The library's header: the today card's room and the category tab strip along the top, the strip's
// height and place, the width of its scrolling content (the strip's width, or 0.3 W per tab when the
// tabs need more), the arrows' room at its ends while tabs are out of sight, and the tabs in a row.
// Portrait stacks the today card over the strip; landscape puts them side by side. Laid out again when
// the window changes size; the strip keeps where it was scrolled to.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class LibraryHeaderLocation : public engine::Behaviour, public FramedLayout {
public:
    static constexpr float kTabWidth = 0.3f * MenuFrame::kW;

    engine::Ref<engine::RectTransform> viewport;  // the strip's visible part; the strip when unset
    engine::Ref<engine::RectTransform> content;

    // H div 10 in portrait; lower in landscape, where height is scarce.
    static float stripHeight(const MenuFrame& frame);
    // The today card's room at the top-left of the library screen (from its top-left corner).
    static engine::Vector2 todaySize(const MenuFrame& frame);
    // How far the category pages start below the screen's top: the today card and the strip.
    static float headerHeight(const MenuFrame& frame);
    // The content width for tabCount tabs in a strip stripWidth wide.
    static float contentWidth(float stripWidth, int tabCount);
    void layOut(const MenuFrame& frame) override;

protected:
    void start() override { layOut(MenuFrame::of(*this)); }
};

}  // namespace hueworks
