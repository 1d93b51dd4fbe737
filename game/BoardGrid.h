#pragma once
// Thin lines between the cells once they are big enough on screen to tell apart (BoardLook's grid
// sizes), fading in with the zoom. Drawn under the painted cells, which cover them: the lines show
// between unpainted cells only. A line a screen pixel wide per column and row in view, so a frame
// costs the view's columns and rows, not the board's cells.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/WorldComponent.h"

namespace hueworks {

class BoardGrid : public engine::WorldComponent {
public:
    engine::Color lineColor{0.24f, 0.25f, 0.33f, 0.24f};

    // The board of a width × height picture, laid out as the importer lays it out; none: nothing drawn.
    void setBoard(int width, int height);

    bool drawBounds(engine::Rect& worldBounds) const override;
    void draw(engine::DrawList& out, const engine::WorldView& view) const override;

private:
    int width_ = 0, height_ = 0;
    engine::Rect board_;
};

}  // namespace hueworks
