/*
 * Sizes a titled list screen from a MenuFrame. layOut() pins the title block to the top, places
 * its two texts, gives the body the space below and finally sizes the list for its current
 * children. Parts left unset are skipped, except that a missing title block is taken from the
 * first child.
 */
#include "menu/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/GameManager.h"

namespace hueworks {

namespace {
constexpr float kRowGap = 20;
}

void UIManager::awake() {
    if (GameManager::instance) GameManager::instance->notifyAchievement = 0;
}

float UIManager::blockHeight(const MenuFrame& frame) {
    return frame.landscape ? 220.0f : 0.2f * MenuFrame::kH;
}

void UIManager::layOutList(engine::RectTransform& content, int items) {
    int columns = 1;
    if (auto* grid = content.gameObject()->getComponent<engine::GridLayoutGroup>()) {
        const float cell = grid->cellSize().x + kRowGap;
        // n cells need only n - 1 gaps, so one gap is added to the width first: 1100 units with
        // 500-unit cells give 1120 / 520, so 2 columns. The minimum of 1 also keeps the division
        // below valid.
        columns = std::max(1, static_cast<int>((content.size().x + kRowGap) / cell));
        grid->setConstraint(engine::GridConstraint::FixedColumnCount, columns);
    }
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows. A negative count is treated as 0.
    const int rows = (std::max(items, 0) + columns - 1) / columns;
    const float rowHeight = 0.2f * MenuFrame::kH + kRowGap;
    // With the pivot at the top, added height grows downwards and the first row stays in place.
    content.setPivot({0.5f, 1});
    content.setSizeDelta({content.sizeDelta().x, rowHeight * static_cast<float>(rows)});
}

void UIManager::layOut(const MenuFrame& frame) {
    if (!titleBlock && transform()->childCount() > 0)
        titleBlock = dynamic_cast<engine::RectTransform*>(transform()->getChild(0));
    const float block = blockHeight(frame);
    if (titleBlock) {
        titleBlock->setAnchors({0, 1}, {1, 1});
        titleBlock->setPivot({0, 1});
        // The anchors stretch the width, so 0 here means exactly as wide as the parent.
        titleBlock->setSizeDelta({0, block});
        titleBlock->setAnchoredPosition({0, 0});
    }
    // Title over description: in portrait each half the block, the description centred on it; in
    // landscape both move up into the lower block.
    if (titleText) {
        titleText->setFontSize(static_cast<int>(MenuFrame::kW) / 18);
        if (auto* r = titleText->rectTransform()) {
            r->setSizeDelta({r->sizeDelta().x, 0.5f * block});
            r->setAnchoredPosition({0, frame.landscape ? -0.05f * block : -0.02f * MenuFrame::kH});
        }
    }
    if (descriptionText) {
        descriptionText->setFontSize(static_cast<int>(MenuFrame::kW) / 28);
        if (auto* r = descriptionText->rectTransform()) {
            r->setSizeDelta({r->sizeDelta().x, (frame.landscape ? 0.4f : 0.5f) * block});
            r->setAnchoredPosition({0, -(frame.landscape ? 0.72f : 0.5f) * block});
        }
    }
    if (body) {
        body->setAnchors({0, 0}, {1, 1});
        body->setOffsetMin({0, 0});
        body->setOffsetMax({0, -block});
    }
    if (listContent) layOutList(*listContent, listContent->childCount());
}

}  // namespace hueworks
