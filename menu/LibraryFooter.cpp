/*
 * Sets the footer's size and place once at start, then reads the reward count from GameManager on
 * each update, so no other code has to tell the badge about a change.
 */
#include "menu/LibraryFooter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"

namespace hueworks {

void LibraryFooter::start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // Whole-number division drops the remainder: a height of 1925 gives 192.
        rect->setSizeDelta({0, static_cast<float>(engine::Screen::height() / 10)});
        rect->setPosition({0, 0, 0});
    }
}

void LibraryFooter::update() {
    if (!notifyIcon) return;
    // Without a GameManager the count is taken as 0, so the badge is hidden.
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
