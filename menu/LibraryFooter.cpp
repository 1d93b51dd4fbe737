/*
 * Places the home screen's bar and its tab buttons for the current window shape, and keeps the
 * reward badge in step with the game's count. layOut runs from start, and again when a caller
 * passes a new frame; it works everything out from that frame, so repeating it changes nothing.
 * Each button's size comes from its own LibraryFooterBtnSetting, which layOut calls after setting
 * the position. update polls the count instead of being told of changes.
 */
#include "menu/LibraryFooter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/storage/GameManager.h"
#include "menu/LibraryFooterBtnSetting.h"

namespace hueworks {

void LibraryFooter::layOut(const MenuFrame& frame) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    if (frame.landscape) {
        rect->setAnchors({0, 0}, {0, 1});
        rect->setSizeDelta({MenuFrame::kRail, 0});
    } else {
        rect->setAnchors({0, 0}, {1, 0});
        rect->setSizeDelta({0, MenuFrame::kFooter});
    }
    rect->setPivot({0, 0});
    rect->setAnchoredPosition({0, 0});
    std::vector<engine::RectTransform*> buttons;
    // Only children carrying LibraryFooterBtnSetting count as tabs, so another child neither takes
    // a slot nor shifts the rest.
    for (int i = 0; i < rect->childCount(); ++i)
        if (rect->getChild(i)->gameObject()->getComponent<LibraryFooterBtnSetting>())
            buttons.push_back(static_cast<engine::RectTransform*>(rect->getChild(i)));
    // A row spread over the bar's width, or a column centred down the rail.
    const float n = static_cast<float>(buttons.size());
    // With four buttons the column's offsets are 300, 100, -100 and -300, the first on top, and
    // the row's anchors are 0.125, 0.375, 0.625 and 0.875.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float at = static_cast<float>(i);
        if (frame.landscape)
            engine::Ui::anchor(buttons[i], {0.5f, 0.5f}, {0.5f, 0.5f},
                               {0, ((n - 1) / 2 - at) * LibraryFooterBtnSetting::kRailButtonHeight},
                               buttons[i]->sizeDelta());
        else
            engine::Ui::anchor(buttons[i], {(at + 0.5f) / n, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               buttons[i]->sizeDelta());
        if (auto* size = buttons[i]->gameObject()->getComponent<LibraryFooterBtnSetting>())
            size->layOut(frame);
    }
}

void LibraryFooter::update() {
    if (!notifyIcon) return;
    const int count = GameManager::instance ? GameManager::instance->notifyAchievement : 0;
    if (count == 0) {
        if (notifyIcon->activeSelf()) notifyIcon->setActive(false);
        return;
    }
    if (!notifyIcon->activeSelf()) notifyIcon->setActive(true);
    if (notifyIcon->transform()->childCount() > 0)
        if (auto* label = notifyIcon->transform()->getChild(0)->gameObject()->getComponent<engine::Text>())
            label->setText(std::to_string(count));
}

}  // namespace hueworks
