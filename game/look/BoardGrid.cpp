/*
 * Draws the lines between a board's cells, computing them afresh from the view on each draw. The
 * board's signals supply the size through setBoard, which stores the world rectangle that
 * drawBounds reports and draw clips against. With a width or height of zero, nothing is drawn.
 * Once the picture is finished the whole object is switched off, and nothing in this class
 * switches it on again.
 */
#include "game/look/BoardGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"
#include "game/board/BoardModel.h"
#include "game/picture/PixelGrid.h"
#include "game/theme/BoardLook.h"

namespace hueworks {

void BoardGrid::awake() {
    BoardModel* b = board.get();
    if (!b) return;
    auto hide = [this] { gameObject()->setActive(false); };
    listening_.connect(*b, b->gridBuilt, [this, b, hide] {
        setBoard(b->grid().width, b->grid().height);
        // A picture can already be finished when its grid is built, so this is checked here as
        // well as on the signal below.
        if (b->finished()) hide();
    });
    listening_.connect(*b, b->pictureFinished, hide);
}

void BoardGrid::setBoard(int width, int height) {
    // Negative sizes count as zero, which the drawing methods treat as no board.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    board_ = PixelGrid::boardRect(width_, height_);
    boundsChanged();
}

bool BoardGrid::drawBounds(engine::Rect& worldBounds) const {
    if (width_ == 0 || height_ == 0) return false;
    worldBounds = board_;
    return true;
}

void BoardGrid::draw(engine::DrawList& out, const engine::WorldView& view) const {
    if (width_ == 0 || height_ == 0) return;
    // A cell is 0.1 world units, so at 200 pixels per unit it is 20 pixels on screen; that size
    // decides how far the lines have faded in.
    const float cell = 0.1f * view.pixelsPerUnitY;
    const float shown = BoardLook::fadeIn(cell, BoardLook::kGridFrom, BoardLook::kGridFull);
    if (shown <= 0) return;
    const engine::Rect& v = view.worldRect;
    const float x0 = std::max(board_.xMin(), v.xMin()), x1 = std::min(board_.xMax(), v.xMax());
    const float y0 = std::max(board_.yMin(), v.yMin()), y1 = std::min(board_.yMax(), v.yMax());
    if (!(x0 < x1 && y0 < y1)) return;
    const engine::Color colour = lineColor.withAlpha(lineColor.a * shown);
    const engine::Vector2 lo = view.toScreen({x0, y0}), hi = view.toScreen({x1, y1});
    // The inner edges only: the board's own outline is where the unpainted cells meet the background.
    const int c0 = std::max(1, static_cast<int>(std::ceil((x0 - board_.xMin()) / 0.1f)));
    const int c1 = std::min(width_ - 1, static_cast<int>(std::floor((x1 - board_.xMin()) / 0.1f)));
    for (int c = c0; c <= c1; ++c) {
        const float x = std::floor(view.toScreen({board_.xMin() + 0.1f * c, 0}).x);  // one pixel column
        out.add(engine::DrawQuad::fromRect({x, lo.y, 1, hi.y - lo.y}, colour));
    }
    const int r0 = std::max(1, static_cast<int>(std::ceil((y0 - board_.yMin()) / 0.1f)));
    const int r1 = std::min(height_ - 1, static_cast<int>(std::floor((y1 - board_.yMin()) / 0.1f)));
    for (int r = r0; r <= r1; ++r) {
        // Rounded down to a whole pixel, as the columns are, so the line fills one pixel row.
        const float y = std::floor(view.toScreen({0, board_.yMin() + 0.1f * r}).y);
        out.add(engine::DrawQuad::fromRect({lo.x, y, hi.x - lo.x, 1}, colour));
    }
}

}  // namespace hueworks
