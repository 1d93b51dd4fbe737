/*
 * Lays children out in equal cells in two stages: gridShape decides the columns and rows, then
 * arrange aligns the filled block and places each child by its index. The setters mark the layout
 * dirty instead of arranging at once, so several changes can share one pass.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::setCellSize(Vector2 s) {
    cellSize_ = {std::max(0.f, s.x), std::max(0.f, s.y)};
    markDirty();
}
void GridLayoutGroup::setSpacing(Vector2 s) {
    spacing_ = s;
    markDirty();
}
void GridLayoutGroup::setConstraint(GridConstraint c, int count) {
    constraint_ = c;
    // At least 1, because gridShape divides by this count.
    constraintCount_ = std::max(1, count);
    markDirty();
}
void GridLayoutGroup::setHorizontalFirst(bool h) {
    horizontalFirst_ = h;
    markDirty();
}

void GridLayoutGroup::gridShape(int n, int& cols, int& rows) const {
    n = std::max(1, n);
    Vector2 size = rectTransform() ? rectTransform()->size() : Vector2{};
    Padding p = padding();
    auto fit = [](float space, float cell, float gap) {
        float step = cell + gap;
        // n cells have only n - 1 gaps, so one gap is added to the space: 320 wide with cells of
        // 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps rounding errors from flooring an
        // exact fit to 2.
        return step > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step))) : 1;
    };
    // Rounds up so a partly filled line counts: 7 children in 3 columns need 3 rows.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cols = constraintCount_;
        rows = ceilDiv(n, cols);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = constraintCount_;
        cols = ceilDiv(n, rows);
    } else if (horizontalFirst_) {
        cols = fit(size.x - p.left - p.right, cellSize_.x, spacing_.x);
        rows = ceilDiv(n, cols);
    } else {
        rows = fit(size.y - p.top - p.bottom, cellSize_.y, spacing_.y);
        cols = ceilDiv(n, rows);
    }
}

void GridLayoutGroup::arrange(const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols = 1, rows = 1;
    gridShape(n, cols, rows);
    // Alignment works on the cells actually filled, so one short row still centres.
    int usedCols = horizontalFirst_ ? std::clamp(cols, 1, n) : std::clamp(cols, 1, (n + rows - 1) / rows);
    int usedRows = horizontalFirst_ ? std::clamp(rows, 1, (n + cols - 1) / cols) : std::clamp(rows, 1, n);
    float reqX = static_cast<float>(usedCols) * cellSize_.x + static_cast<float>(usedCols - 1) * spacing_.x;
    float reqY = static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y;
    float x0 = startOffset(0, reqX), y0 = startOffset(1, reqY);
    for (int i = 0; i < n; ++i) {
        // Child 5 in a grid of 3 columns goes to column 2, row 1; filling columns first with 3
        // rows, it goes to column 1, row 2.
        int cx = horizontalFirst_ ? i % cols : i / rows;
        int cy = horizontalFirst_ ? i / cols : i % rows;
        place(children[static_cast<std::size_t>(i)], 0,
              x0 + static_cast<float>(cx) * (cellSize_.x + spacing_.x), cellSize_.x, true);
        place(children[static_cast<std::size_t>(i)], 1,
              y0 + static_cast<float>(cy) * (cellSize_.y + spacing_.y), cellSize_.y, true);
    }
}

}  // namespace engine
