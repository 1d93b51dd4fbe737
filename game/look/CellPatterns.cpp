/*
 * Puts the selected colour's glyph on the unpainted cells of that colour once the board is zoomed
 * in far enough. markedCells() makes the whole choice: it tests the setting, selection, zoom and
 * grid size, then walks just the rows and columns in view. draw() turns the indices it returns
 * into text boxes on screen. The size is a copy that follows the board's gridBuilt event, so it is
 * compared with the live grid before it is used for indexing.
 */
#include "game/look/CellPatterns.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"
#include "game/board/BoardModel.h"
#include "game/board/Pixel.h"
#include "game/picture/PixelGrid.h"
#include "game/theme/ColorPatterns.h"
#include "game/theme/Theme.h"

namespace hueworks {

void CellPatterns::awake() {
    shown_ = DisplaySettings::current().colorBlindHelp;
    if (BoardModel* b = board.get())
        listening_.connect(*b, b->gridBuilt, [this, b] { setBoard(b->grid().width, b->grid().height); });
}

void CellPatterns::setBoard(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    boundsChanged();
}

engine::Rect CellPatterns::boardInWorld() const {
    engine::Rect rect = PixelGrid::boardRect(width_, height_);
    // Without a board the rectangle stays relative to the world's origin.
    if (board) {
        const engine::Vector3 root = board->transform()->position();
        rect.x += root.x;
        rect.y += root.y;
    }
    return rect;
}

bool CellPatterns::drawBounds(engine::Rect& worldBounds) const {
    if (width_ == 0 || height_ == 0) return false;
    worldBounds = boardInWorld();
    return true;
}

std::vector<int> CellPatterns::markedCells(const engine::WorldView& view) const {
    std::vector<int> cells;
    const BoardModel* p = board.get();
    if (!shown_ || !p || width_ == 0 || p->selected() < 1 || !p->colouring()) return cells;
    // Cells are 0.1 units wide, so the glyphs start at 260 pixels per unit.
    if (0.1f * view.pixelsPerUnitY < kFromPixels) return cells;
    const PixelGrid& grid = p->grid();
    // Indices below are worked out with width_; with a grid of another size they would name wrong
    // cells or run past colorIds.
    if (grid.width != width_ || grid.height != height_) return cells;
    const engine::Rect board = boardInWorld(), &v = view.worldRect;
    // Columns run from the left and rows from the top here. Flooring both ends keeps partly
    // visible cells: a view starting 0.25 units inside the board begins at column 2. A view wholly
    // off the board gives a first value above the last, and the loop does not run.
    const int c0 = std::max(0, static_cast<int>(std::floor((v.xMin() - board.xMin()) / 0.1f)));
    const int c1 = std::min(width_ - 1, static_cast<int>(std::floor((v.xMax() - board.xMin()) / 0.1f)));
    const int r0 = std::max(0, static_cast<int>(std::floor((board.yMax() - v.yMax()) / 0.1f)));
    const int r1 = std::min(height_ - 1, static_cast<int>(std::floor((board.yMax() - v.yMin()) / 0.1f)));
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col) {
            const int index = row * width_ + (width_ - 1 - col);  // columns count from the right
            if (grid.colorIds[index] != p->selected()) continue;
            if (p->cell(index) && !p->painted(index)) cells.push_back(index);
        }
    return cells;
}

void CellPatterns::draw(engine::DrawList& out, const engine::WorldView& view) const {
    const std::vector<int> cells = markedCells(view);
    if (cells.empty()) return;
    // A non-empty list proves that board is set, since markedCells() returns nothing without it;
    // that is why it is used here unchecked.
    const std::string glyph = ColorPatterns::glyphText(board->selected());
    const CellLook* look = board->getComponent<CellLook>();
    const engine::Color ink = engine::Color::fromBytes(look ? look->cellColours().numberOnSelected
                                                            : Theme::day().board.numberOnSelected)
                                  .withAlpha(0.85f);
    // From here on the name board means this rectangle and hides the member.
    const engine::Rect board = boardInWorld();
    const float cell = 0.1f * view.pixelsPerUnitY, side = kGlyphShare * cell, inset = 0.04f * cell;
    for (int index : cells) {
        // Undoes the index formula of markedCells(): with 5 columns, index 9 is row 1, column 0
        // from the left.
        const int col = width_ - 1 - index % width_, row = index / width_;
        // The cell's top-left corner on screen.
        const engine::Vector2 corner = view.toScreen({board.xMin() + 0.1f * col, board.yMax() - 0.1f * row});
        engine::DrawText text;
        text.text = glyph;
        text.fontId = ColorPatterns::kIconFont;
        text.fontSize = side;
        text.color = ink;
        // Screen y grows upward, so the box's lower edge lies inset plus side below the corner: 17
        // pixels for a 50-pixel cell.
        text.box = {corner.x + inset, corner.y - inset - side, side, side};
        text.alignment = engine::TextAnchor::MiddleCenter;
        out.add(std::move(text));
    }
}

}  // namespace hueworks
