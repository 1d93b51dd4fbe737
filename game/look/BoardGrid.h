#pragma once
// Thin lines between the cells once they are big enough on screen to tell apart (BoardLook's grid
// sizes), fading in with the zoom. Drawn under the painted cells, which cover them: the lines show
// between unpainted cells only. A line a screen pixel wide per column and row in view, so a frame
// costs the view's columns and rows, not the board's cells. The lines guide the colouring only: a
// finished picture (and its time-lapse) goes without.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/WorldComponent.h"
#include "engine/ui/Connections.h"

namespace hueworks {

class BoardModel;

class BoardGrid : public engine::WorldComponent {
public:
    engine::Color lineColor{0.24f, 0.25f, 0.33f, 0.24f};
    engine::Ref<BoardModel> board;  // the board whose lines these are; they follow its grid

    // The board of a width × height picture, laid out as the importer lays it out; none: nothing drawn.
    void setBoard(int width, int height);

    bool drawBounds(engine::Rect& worldBounds) const override;
    void draw(engine::DrawList& out, const engine::WorldView& view) const override;

protected:
    void awake() override;
    void onDestroy() override { listening_.clear(); }

private:
    engine::Connections listening_;
    int width_ = 0, height_ = 0;
    engine::Rect board_;
};

}  // namespace hueworks
