/*
 * Works out where the two settings groups and the parts of their rows go for a given area width.
 * arrange picks one column or two, has placeRows refit each row to that choice, then sets the
 * groups' widths and positions; the heights are left as they were built.
 */
#include "menu/settings/SettingPanelsLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

namespace {
engine::RectTransform* part(engine::RectTransform& row, const char* name) {
    return static_cast<engine::RectTransform*>(row.find(name));
}
}  // namespace

void SettingPanelsLayout::placeRow(engine::RectTransform& row, bool compact) {
    const float edge = compact ? 30 : 0.06f * MenuFrame::kW, icon = compact ? 90 : 0.1f * MenuFrame::kW;
    const float gap = compact ? 20 : 0.035f * MenuFrame::kW;
    auto* control = row.childCount() > 0 ? static_cast<engine::RectTransform*>(row.getChild(0)) : nullptr;
    if (control) control->setAnchoredPosition({-edge, 0});
    if (auto* disc = part(row, "IconDisc")) {
        disc->setAnchoredPosition({edge, 0});
        disc->setSizeDelta({icon, icon});
    }
    if (auto* label = part(row, "Label")) {
        // The label gets what the icon and the control leave. In a compact row with a 336 wide
        // control it starts at 30 + 90 + 20 = 140 and ends 30 + 336 + 20 = 386 before the right
        // edge.
        label->setOffsetMin({edge + icon + gap, 0});
        label->setOffsetMax({-(edge + (control ? control->sizeDelta().x : 0) + gap), 0});
    }
}

void SettingPanelsLayout::placeRows(bool compact) {
    for (auto* g : {play.get(), display.get()})
        for (int i = 0; i < g->childCount(); ++i) {
            engine::Transform* panel = g->getChild(i);
            if (panel->gameObject()->name() == "Heading") {  // in line with the rows' icons
                auto* heading = static_cast<engine::RectTransform*>(panel);
                heading->setOffsetMin({compact ? 30 : 0.06f * MenuFrame::kW, heading->offsetMin().y});
                continue;
            }
            for (int r = 0; r < panel->childCount(); ++r)
                if (auto* row = dynamic_cast<engine::RectTransform*>(panel->getChild(r)))
                    placeRow(*row, compact);
        }
}

void SettingPanelsLayout::arrange(float areaWidth, bool landscape) {
    if (!play || !display) return;
    // Two columns need 2 * 700 + 3 * 40 = 1520 units: a gap at each side and one between.
    sideBySide_ = landscape && areaWidth >= 2 * kSideMin + 3 * kGap;
    placeRows(sideBySide_);
    if (sideBySide_) {
        const float w = std::min((areaWidth - 3 * kGap) / 2, kColumnMax);
        for (auto* g : {play.get(), display.get()}) g->setSizeDelta({w, g->sizeDelta().y});
        // The offsets are for groups with their pivot at the middle. At 1520 wide w is 700 and the
        // centres are at -370 and 370, which leaves 40 between the groups.
        play->setAnchoredPosition({-(w + kGap) / 2, -top});
        display->setAnchoredPosition({(w + kGap) / 2, -top});
        return;
    }
    const float w = std::min(areaWidth, kColumnMax);
    for (auto* g : {play.get(), display.get()}) g->setSizeDelta({w, g->sizeDelta().y});
    play->setAnchoredPosition({0, -top});
    // Uses the play group's height, so that height must be final by now.
    display->setAnchoredPosition({0, -(top + play->sizeDelta().y + kGap)});
}

}  // namespace hueworks
