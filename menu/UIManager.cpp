/*
 * Sizes and places the title block, its two texts and the scrolling body from the current screen
 * size, skipping parts that are not set. layOut() ends by fitting the list to its children, so it
 * has to run after the rows exist and again when their number changes.
 */
#include "menu/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"

namespace hueworks {

void UIManager::awake() {
    // The shared counter is reset whenever a screen with this component wakes.
    if (GameManager::instance) GameManager::instance->notifyAchievement = 0;
}

void UIManager::layOutList(engine::RectTransform& content, int rows) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    // On a 1920 high screen a row takes 404, so three rows make 1212; no rows give height 0.
    const float rowHeight = 0.2f * static_cast<float>(h) + 20;
    content.setSizeDelta({content.sizeDelta().x, rowHeight * static_cast<float>(rows)});
    content.setLocalPosition({static_cast<float>(w / 2), -static_cast<float>(h / 2), 0});
}

void UIManager::layOut() {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // When no block was wired, the first child is tried; it stays null if that child has no
    // RectTransform.
    if (!titleBlock && transform()->childCount() > 0)
        titleBlock = dynamic_cast<engine::RectTransform*>(transform()->getChild(0));
    // At h = 1920 the block is 384 and each text 192 high; the body gets 1344, leaving a tenth of
    // the screen, 192, below it.
    const float block = 0.2f * h;
    if (titleBlock) {
        titleBlock->setSizeDelta({0, block});
        titleBlock->setPosition({0, h, 0});
    }
    if (titleText) {
        titleText->setFontSize(static_cast<int>(w) / 18);
        if (auto* r = titleText->rectTransform()) r->setSizeDelta({r->sizeDelta().x, 0.5f * block});
    }
    if (descriptionText) {
        descriptionText->setFontSize(static_cast<int>(w) / 28);
        if (auto* r = descriptionText->rectTransform()) {
            r->setSizeDelta({r->sizeDelta().x, 0.5f * block});
            // Half a block below the top edge, 1728 for h = 1920; build() gives this text a
            // centred pivot, so it is centred on that line.
            r->setPosition({r->position().x, h - 0.5f * block, 0});
        }
    }
    if (body) {
        body->setSizeDelta({0, h - block - 0.1f * h});
        body->setPosition({0, h - block, 0});
    }
    if (listContent) layOutList(*listContent, listContent->childCount());
}

}  // namespace hueworks
