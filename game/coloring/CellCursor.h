#pragma once
// The board's cell cursor for gamepad and keyboard players, on "Player": a ring on one cell (CellMarks)
// that the view keeps in sight. The d-pad moves it a cell a press, repeating while held, and the left
// stick smoothly, faster the further it is pushed. A paints the cell under it as a tap does; held while
// the cursor moves it paints a stroke as a long-press drag does, and with a booster armed it uses the
// booster there. The right stick pans, the triggers zoom about the cursor, the shoulder buttons pick
// the previous and next colour, X runs the hint (the cursor follows it to the cell it finds), Y arms the
// bomb, then the bucket, then neither, B is the back button and Start opens the help. On the keyboard,
// Space or Return paints at the cursor (showing it first) and, while it shows, the arrow keys move it;
// B and P choose the bomb and the bucket and F1 opens the help. All of it goes through the painter, the
// boosters, the palette, the zoom control and the buttons a pointer uses. The cursor shows from the
// first such press and hides when the pointer is used; while the player colours, these keys and
// buttons are the board's, and a popup over it takes the focus as anywhere else.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/HoldRepeat.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Camera;
class GameObject;
}  // namespace engine

namespace hueworks {

class BoardModel;
class CellHint;
class CellMarks;
class ZoomInZoomOut;
class RayCastControll;
class SkillController;

class CellCursor : public engine::Behaviour {
public:
    // The left stick pushed all the way moves the cursor this many screen pixels a second, within
    // these many cells a second.
    static constexpr float kStickPixelsPerSecond = 520;
    static constexpr float kStickMinCells = 5, kStickMaxCells = 40;
    // The right stick pushed all the way pans this many camera sizes a second.
    static constexpr float kPanPerSecond = 1.5f;
    // The cursor stays this share of the view (at least a cell and a half) inside its edges.
    static constexpr float kViewMargin = 0.08f;

    engine::Ref<BoardModel> board;
    engine::Ref<RayCastControll> painter;
    engine::Ref<SkillController> skills;
    engine::Ref<CellHint> hint;
    engine::Ref<CellMarks> marks;
    engine::Ref<ZoomInZoomOut> zoom;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> playScreen, protector;
    engine::Ref<engine::Button> backButton, helpButton;

    // The cell under the cursor while it shows, else -1.
    int cell() const { return shown_ ? cell_ : -1; }
    // Shows the cursor on this cell and brings it into view.
    void moveTo(int cell);

protected:
    void start() override;
    void update() override;
    void onDisable() override;

private:
    bool playing() const;
    bool gridShape(int& width, int& height) const;
    engine::Vector3 worldOf(int cell) const;
    engine::Vector2 screenOf(int cell) const;
    float cellPixels() const;
    int centreCell() const;
    void show();
    void hide();
    void readMoves(float dt);
    void step(int dx, int dy);
    void glide(engine::Vector2 stick, float dt);
    void panAndZoom(float dt);
    void keepInView();
    void keepInsideView();
    void paint(bool down, bool held);
    void wrongCell();
    void cycleBoosters();
    void press(engine::Button* button) const;
    void placeMark() const;

    bool shown_ = false;
    int cell_ = -1;
    engine::Vector2 at_;  // column from the left, row from the top; the stick moves it between cells
    bool painting_ = false;
    int lastPainted_ = -1;
    engine::HoldRepeat repeats_[4];
};

}  // namespace hueworks
