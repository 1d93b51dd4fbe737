#pragma once
// What the cells of a board ask of it, implemented on the grid root by the board's look: the colours
// and the numbers' size of the current look (CellLook), and the view that may draw the whole grid and
// hears of every cell whose look changed (CellView).
namespace hueworks {

class Pixel;
struct BoardColours;

class CellLook {
public:
    virtual ~CellLook() = default;
    virtual const BoardColours& cellColours() const = 0;
    // A number's line height, as a share of a cell's width.
    virtual float cellNumberLine() const = 0;
};

class CellView {
public:
    virtual ~CellView() = default;
    // A width × height board is about to be made, laid out as the importer lays it out.
    virtual void prepare(int width, int height) = 0;
    // A cell's look changed (tint, drawing order, sprite).
    virtual void cellChanged(const Pixel& cell) = 0;
};

}  // namespace hueworks
