#pragma once
// What the board answers to the pointer besides painting, on "Player": a ring on the unpainted cell
// under the mouse once cells are big enough to aim at, and a tap that lands on a cell of another colour
// (a press and release on one unpainted cell, no pan, nothing painted, no booster armed) shakes that
// cell red and has the board show the swatch of its colour (the palette pulses it). Nothing is painted
// or saved.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace hueworks {

class BoardModel;
class CellMarks;

class BoardPointer : public engine::Behaviour {
public:
    // Cells this many pixels across on screen or more get the hover ring.
    static constexpr float kHoverFromPixels = 12;
    // A press held longer is a long press (a stroke), not a tap.
    static constexpr float kTapSeconds = 0.5f;

    engine::Ref<BoardModel> board;
    engine::Ref<CellMarks> marks;
    engine::Ref<engine::Behaviour> zoom;  // the gestures: taps and the mouse count only while they are on
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> protector;  // the restore's protector: nothing counts while it shows

    // The cell index under the pointer, or -1 (off the board, over a widget, or no grid yet).
    int cellUnderPointer() const;

protected:
    void update() override;

private:
    bool playing() const;
    float cellPixels() const;
    void updateHover();
    void watchTap();
    void wrongTap(int cell);

    struct Press {
        int cell = -1;
        engine::Vector3 camera;
        std::size_t painted = 0;
        float start = 0;
    };
    bool pressing_ = false;
    Press press_;
    bool touched_ = false;  // the last pointer was a finger: no hover ring until the mouse moves
    engine::Vector3 lastMouse_;
};

}  // namespace hueworks
