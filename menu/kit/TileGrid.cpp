/*
 * Works out a grid of square tiles from the width of the scroll view around it and applies it to
 * the content's GridLayoutGroup. The column count comes first; tile side, row count and content
 * height follow from it, so one width gives one grid. TileGridFitter runs the fit on its own
 * transform and blocks re-entry meanwhile.
 */
#include "menu/kit/TileGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hueworks::TileGrid {

namespace {
// At 1080 wide, two columns give (1080 - 60) / 2 = 510 and three give (1080 - 60 - 15) / 3 = 335,
// under kMinTile, so columns() stays at two.
int cellFor(float width, int columns) {
    return std::max(1, (static_cast<int>(width) - 60 - (columns - 2) * kGap) / columns);
}
}  // namespace

int columns(float width) {
    int c = 2;
    while (cellFor(width, c + 1) >= kMinTile) ++c;
    return c;
}

int cell(float width) {
    return cellFor(width, columns(width));
}

float contentHeight(float width, int tiles) {
    const int c = columns(width);
    // Rounds up: five tiles in two columns make three rows, and a negative count makes none.
    const int rows = (std::max(tiles, 0) + c - 1) / c;
    return static_cast<float>((cell(width) + kGap) * rows);
}

void fit(engine::RectTransform& content) {
    auto* view = dynamic_cast<engine::RectTransform*>(content.parent());
    auto* grid = content.gameObject()->getComponent<engine::GridLayoutGroup>();
    if (!view || !grid) return;
    const float width = view->size().x;
    const int c = columns(width);
    const float side = static_cast<float>(cell(width)), gap = static_cast<float>(kGap);
    grid->setConstraint(engine::GridConstraint::FixedColumnCount, c);
    grid->setCellSize({side, side});
    grid->setSpacing({gap, gap});
    // Rows fill from the left, the full-width grid centred: a lone tile stays in its column.
    engine::Padding padding = grid->padding();
    const float columnsWide = static_cast<float>(c) * side + static_cast<float>(c - 1) * gap;
    padding.left = std::max(0.0f, (content.size().x - columnsWide) / 2);
    padding.right = 0;
    grid->setPadding(padding);
    grid->setChildAlignment(engine::TextAnchor::UpperLeft);
    int tiles = 0;
    for (int i = 0; i < content.childCount(); ++i)
        if (content.getChild(i)->gameObject()->activeSelf()) ++tiles;
    const float height = contentHeight(width, tiles);
    // An unchanged height is not written again, since a write reports back to the fitter.
    if (content.sizeDelta().y != height) content.setSizeDelta({content.sizeDelta().x, height});
}

}  // namespace hueworks::TileGrid

namespace hueworks {

void TileGridFitter::fit() {
    auto* content = dynamic_cast<engine::RectTransform*>(transform());
    if (!content || fitting_) return;
    fitting_ = true;
    TileGrid::fit(*content);
    fitting_ = false;
}

}  // namespace hueworks
