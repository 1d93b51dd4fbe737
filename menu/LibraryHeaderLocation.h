#pragma once
// The category tab strip along the top of the library: its height and place, the width of its
// scrolling content (the strip's width, or 0.3 W per tab when the tabs need more), and the tabs in a
// row. Laid out again when the window changes size; the strip keeps where it was scrolled to.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/MenuFrame.h"

namespace engine {
class RectTransform;
}

namespace hueworks {

class LibraryHeaderLocation : public engine::Behaviour, public FramedLayout {
public:
    static constexpr float kTabWidth = 0.3f * MenuFrame::kW;

    engine::Ref<engine::RectTransform> content;

    // H div 10 in portrait; lower in landscape, where height is scarce.
    static float stripHeight(const MenuFrame& frame);
    // The content width for tabCount tabs in a strip stripWidth wide.
    static float contentWidth(float stripWidth, int tabCount);
    void layOut(const MenuFrame& frame) override;

protected:
    void start() override { layOut(MenuFrame::of(*this)); }
};

}  // namespace hueworks
