/*
 * Sizes one tab button, its icon and its label from the design size, with the frame choosing
 * between the rail's and the bar's button shape. It runs from its own start and from the footer,
 * and gives the same result both times for the same frame.
 */
#include "menu/LibraryFooterBtnSetting.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hueworks {

void LibraryFooterBtnSetting::layOut(const MenuFrame& frame) {
    constexpr float kW = MenuFrame::kW, kH = MenuFrame::kH;
    // The inner casts make these whole-number divisions: a width of 1090 would give 272, not
    // 272.5.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->setSizeDelta(frame.landscape ? engine::Vector2{MenuFrame::kRail, kRailButtonHeight}
                                           : engine::Vector2{static_cast<float>(static_cast<int>(kW) / 4),
                                                             static_cast<float>(static_cast<int>(kH) / 10)});
    if (icon) {
        const float side = static_cast<float>(static_cast<int>(kW) / 15);
        icon->setSizeDelta({side, side});
        // Raised over the label: from the centre by 0.012 H, and 0.005 H more.
        icon->setAnchoredPosition({icon->anchoredPosition().x, 0.017f * kH});
    }
    if (label) label->setFontSize(static_cast<int>(kW) / 24);
}

}  // namespace hueworks
