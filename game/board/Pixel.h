#pragma once
// One cell of the grid: its true colour, palette index and painted flag, and the look that goes with
// them (white or grey tint with the number shown while unpainted, the true colour once painted).
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
class TextMesh;
class Transform;
}  // namespace engine

namespace hueworks {

class Pixel;
struct BoardColours;

// What the cells of a board ask of it, implemented on the grid root by the board's look: the colours
// and the numbers' size of the current look (CellLook), and the view that may draw the whole grid and
// hears of every cell whose look changed (CellView).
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

// A plain component, not a behaviour: a grid holds up to hundreds of thousands of cells and none of
// them has per-frame work.
class Pixel : public engine::Component {
public:
    static constexpr int kNumberShownOrder = 9;
    static constexpr int kPaintedOrder = 12;
    static constexpr float kColliderOffDelay = 5.f;
    static constexpr int kNumberFontSize = 40;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TextMesh> numberText;
    int colorID = 0;
    engine::Color32 color{255, 255, 255, 255};
    // The cell has its true colour (white cells from the start). Only the board paints a cell.
    bool isColored() const { return isColored_; }

    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }

    void setNumber(int id);
    void setColorDefault();
    void setColorSelected();
    // The same with the board's colours at hand (a pass over every cell looks them up once).
    void setColorDefault(const BoardColours& look);
    void setColorSelected(const BoardColours& look);
    // A white cell: painted from the start, never by the player.
    void setWhite() { isColored_ = true; }
    void setTransparentColor(float a);
    void setInactivePixel();
    // The painted look alone (number hidden, "Square" at the painted order), for callers that turn the
    // colliders off themselves in one batch.
    void setInactiveLook() { setNumberVisible(false); }
    // The look again in the board's current colours: unpainted (selected or not) while its number
    // shows, the board's white for a white cell, a painted cell's own colour untouched.
    void refreshLook(bool selected);
    // The number's line height as a share of the cell's width.
    void setNumberLine(float line);
    void showNumber();
    void hideNumber();
    void disableBoxCollider();

    void describe(nlohmann::json& out) const override;

    // The cell template: this component and a box collider on layer "Pixel", with the children
    // "Square" (the tinted sprite) and "Number" (the palette index).
    static engine::GameObject* buildTemplate(engine::Transform* parent);

private:
    friend class BoardModel;
    // Painted by the player: counted (PlayEvents::cellPainted), then shown.
    void setTrueColor();
    // Painted by a replay of the saved order: shown only.
    void showTrueColor();
    void setNumberVisible(bool visible);
    // Tells the grid's view (it may draw the grid as a texture).
    void lookChanged();
    int index_ = 0;
    bool isColored_ = false;
};

}  // namespace hueworks
