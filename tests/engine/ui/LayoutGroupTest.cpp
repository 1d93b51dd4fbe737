/*
 * These tests put children under a grid, row or column layout group and compare the rectangles
 * they end up with. Layout happens as frames run, so a frame is run after each change before
 * rectangles are read. Positions are measured from the bottom left, while grids and columns fill
 * from the top, so later rows have smaller y values.
 */
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiLayout : public testing_support::UiTest {
protected:
    // Children are created in the order of the sizes, and that is also the order in which the
    // groups place them.
    std::vector<RectTransform*> kids(RectTransform* parent, const std::vector<Vector2>& sizes) {
        std::vector<RectTransform*> out;
        for (Vector2 s : sizes) out.push_back(Ui::rect("Kid", parent, s));
        return out;
    }
};

TEST_F(UiLayout, GridPlacesCellsRowByRowAndReflowsWhenAChildHides) {
    RectTransform* content = box("Content", root(), 0, 0, 400, 600);  // top edge at y = 600
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 100});
    grid->setSpacing({10, 20});
    // The first number is the left padding and the third the top.
    grid->setPadding({5, 0, 5, 0});
    grid->setConstraint(GridConstraint::FixedColumnCount, 3);
    auto tiles = kids(content, std::vector<Vector2>(7, Vector2{30, 30}));
    frames(1);
    // The top edge 600 less the padding 5 and the cell height 100 gives y = 495. A column step is
    // 100 + 10 and a row step 100 + 20, so tile 4 is at x = 5 + 110 and y = 495 - 120.
    EXPECT_EQ(tiles[0]->worldRect(), (Rect{5, 495, 100, 100}));
    EXPECT_EQ(tiles[4]->worldRect(), (Rect{115, 375, 100, 100}));  // row 1, column 1
    EXPECT_EQ(tiles[6]->worldRect(), (Rect{5, 255, 100, 100}));    // row 2, column 0
    // The children asked for 30x30, but the grid's cell size overrides that.
    EXPECT_EQ(tiles[6]->size(), (Vector2{100, 100}));

    tiles[1]->gameObject()->setActive(false);
    frames(1);
    // A hidden child gives up its cell, so tile 2 moves into the second column.
    EXPECT_EQ(tiles[2]->worldRect(), (Rect{115, 495, 100, 100}));

    // Centred: the three used columns (320 wide) sit in the middle of the 395 left after padding.
    grid->setChildAlignment(TextAnchor::UpperCenter);
    frames(1);
    EXPECT_FLOAT_EQ(tiles[0]->worldRect().x, 5 + 75.f / 2);

    // Flexible columns: as many as fit the width.
    grid->setConstraint(GridConstraint::Flexible);
    int cols = 0, rows = 0;
    // This asks for the shape directly, so no frame is needed. Six cells are passed, matching the
    // tiles still active. One spacing is added to the width because the last column has no gap
    // after it; 405 / 110 rounds down to 3.
    grid->gridShape(6, cols, rows);
    EXPECT_EQ(cols, 3);  // (395 + 10) / 110
    EXPECT_EQ(rows, 2);
}

TEST_F(UiLayout, HorizontalGroupLinesChildrenUpWithSpacingAndAlignment) {
    RectTransform* row = box("Row", root(), 0, 0, 300, 100);
    auto* h = row->gameObject()->addComponent<HorizontalLayoutGroup>();
    h->setSpacing(10);
    h->setChildAlignment(TextAnchor::MiddleCenter);
    auto stars = kids(row, {{50, 20}, {100, 40}, {30, 60}});
    frames(1);
    // The children and two gaps take 50 + 100 + 30 + 20 = 200 of the 300, which leaves 50 on
    // either side. Vertically each is centred by its own height, here (100 - 20) / 2 = 40.
    EXPECT_EQ(stars[0]->worldRect(), (Rect{50, 40, 50, 20}));
    EXPECT_EQ(stars[1]->worldRect(), (Rect{110, 30, 100, 40}));
    EXPECT_EQ(stars[2]->worldRect(), (Rect{220, 20, 30, 60}));

    // A child added later (and a resized one) joins on the next layout.
    stars[0]->setSizeDelta({10, 20});
    kids(row, {{40, 40}});
    frames(1);
    // The new total is 10 + 100 + 30 + 40 plus three gaps of 10, which is 210.
    EXPECT_FLOAT_EQ(stars[0]->worldRect().x, (300 - 210.f) / 2);

    // Controlled and expanded: four equal shares of the width less the spacing.
    h->setChildControlSize(true, true);
    h->setChildForceExpand(true, true);
    frames(1);
    // The share is (300 - 30) / 4 = 67.5, so the second child starts at 67.5 + 10 = 77.5. Its
    // height becomes the row's full 100.
    EXPECT_EQ(stars[1]->worldRect(), (Rect{77.5f, 0, 67.5f, 100}));
}

TEST_F(UiLayout, VerticalGroupStacksFromTheTop) {
    RectTransform* col = box("Column", root(), 0, 0, 100, 300);
    auto* v = col->gameObject()->addComponent<VerticalLayoutGroup>();
    v->setSpacing(5);
    v->setPadding({0, 0, 10, 0});
    auto rows = kids(col, {{100, 50}, {80, 50}});
    frames(1);
    // The first row is at 300 - 10 - 50 = 240 and the next at 240 - 5 - 50 = 185. The widths stay
    // as the children set them.
    EXPECT_EQ(rows[0]->worldRect(), (Rect{0, 240, 100, 50}));
    EXPECT_EQ(rows[1]->worldRect(), (Rect{0, 185, 80, 50}));
}

}  // namespace
