#pragma once
// Places children in cells of a fixed size, row by row (or column by column) from the top-left, with
// spacing; the columns (or rows) are counted from the width or fixed by a constraint. Children are
// sized to the cell.
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize() const { return cellSize_; }
    void setCellSize(Vector2 s);
    Vector2 spacing() const { return spacing_; }
    void setSpacing(Vector2 s);
    GridConstraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    void setConstraint(GridConstraint c, int count = 2);
    // Fill rows first (true, the default) or columns first.
    bool horizontalFirst() const { return horizontalFirst_; }
    void setHorizontalFirst(bool h);

    // Columns and rows the current children fill.
    void gridShape(int childCount, int& columns, int& rows) const;

protected:
    void arrange(const std::vector<RectTransform*>& children) override;

private:
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
    bool horizontalFirst_ = true;
};

}  // namespace engine
