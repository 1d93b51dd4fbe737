/*
 * Places the title block, its two texts and the scrolling body from the frame's orientation, then
 * sizes the list content for its children. layOut() does the placing and passes the list to the
 * static layOutList(), which also works for a content rect with no UIManager. The grid's original
 * cell size is kept in designCell_, since each layout overwrites the grid's own.
 */
#include "menu/kit/UIManager.h"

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

// Zeroed in awake so that the count is clear before the rows add to it in their start.
void UIManager::awake() {
    if (GameManager::instance) GameManager::instance->notifyAchievement = 0;
}

float UIManager::blockHeight(const MenuFrame& frame) {
    return frame.landscape ? 220.0f : 270.0f;
}

void UIManager::layOutList(engine::RectTransform& content, int items, float minCellScale,
                           engine::Vector2 design) {
    int columns = 1;
    float rowHeight = 0.2f * MenuFrame::kH;
    if (auto* grid = content.gameObject()->getComponent<engine::GridLayoutGroup>()) {
        if (design.x <= 0) design = grid->cellSize();
        const float width = content.size().x + kRowGap;
        // One gap is added to the width because n cells need only n - 1 gaps. A content width of
        // 1040 with cells of 400 gives 1060 / 420, so two columns.
        columns = std::max(1, static_cast<int>(width / (design.x + kRowGap)));
        float scale = 1;
        const float shrunk = width / static_cast<float>(columns + 1) - kRowGap;
        // In the same example a third column leaves 1060 / 3 - 20 = 333 per cell. A minCellScale
        // of 0.8 allows 320, so it is added at scale 0.83; 0.9 asks for 360, so two columns stay.
        if (minCellScale < 1 && shrunk >= minCellScale * design.x) {
            ++columns;
            scale = shrunk / design.x;
        }
        grid->setCellSize(design * scale);
        grid->setConstraint(engine::GridConstraint::FixedColumnCount, columns);
        rowHeight = design.y * scale;
    }
    // Rounds up, so a part-filled last row gets its full height; a plain list has one column and a
    // row per item.
    const int rows = (std::max(items, 0) + columns - 1) / columns;
    content.setPivot({0.5f, 1});
    content.setSizeDelta({content.sizeDelta().x, (rowHeight + kRowGap) * static_cast<float>(rows)});
}

void UIManager::layOut(const MenuFrame& frame) {
    if (!titleBlock && transform()->childCount() > 0)
        titleBlock = dynamic_cast<engine::RectTransform*>(transform()->getChild(0));
    const float block = blockHeight(frame);
    if (titleBlock) {
        titleBlock->setAnchors({0, 1}, {1, 1});
        titleBlock->setPivot({0, 1});
        titleBlock->setSizeDelta({0, block});
        titleBlock->setAnchoredPosition({0, 0});
    }
    // Title over description, the block no taller than the two need: the list starts right under them.
    if (titleText) {
        titleText->setFontSize(static_cast<int>(MenuFrame::kW) / 18);
        if (auto* r = titleText->rectTransform()) {
            r->setSizeDelta({r->sizeDelta().x, frame.landscape ? 0.5f * block : 120.0f});
            r->setAnchoredPosition({0, frame.landscape ? -0.05f * block : -30.0f});
        }
    }
    if (descriptionText) {
        descriptionText->setFontSize(static_cast<int>(MenuFrame::kW) / 28);
        if (auto* r = descriptionText->rectTransform()) {
            r->setSizeDelta({r->sizeDelta().x, frame.landscape ? 0.4f * block : 80.0f});
            // In portrait the title covers 30 to 150 below the block's top, and a centre-pivoted
            // description 150 to 230.
            r->setAnchoredPosition({0, frame.landscape ? -0.72f * block : -190.0f});
        }
    }
    if (body) {
        body->setAnchors({0, 0}, {1, 1});
        body->setOffsetMin({0, 0});
        // The body's top edge meets the bottom of the title block, and its other edges meet the
        // parent's.
        body->setOffsetMax({0, -block});
    }
    if (!listContent) return;
    // Taken once, before layOutList first writes a scaled size into the grid. Reading the grid
    // again on a later layout would shrink cells that are already shrunk.
    if (auto* grid = listContent->gameObject()->getComponent<engine::GridLayoutGroup>();
        grid && designCell_.x <= 0)
        designCell_ = grid->cellSize();
    layOutList(*listContent, listContent->childCount(), minCellScale, designCell_);
}

}  // namespace hueworks
