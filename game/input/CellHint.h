#pragma once
// Help to find the last cells, on "Player": the H key or the hint button flies the camera, in at most
// kFlightSeconds, to the unpainted cell of the selected colour nearest the middle of the view, close
// enough for cells of targetCellPixels, and pulses that cell for kPulseSeconds. With no cell of the
// selected colour left it selects the next colour that has some and goes to one of those. Free.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace hueworks {

class BoardModel;
class CellMarks;
class ZoomInZoomOut;

class CellHint : public engine::Behaviour {
public:
    static constexpr float kFlightSeconds = 0.4f;
    static constexpr float kCellPixels = 24;
    // On a big view the cells grow to this share of its shorter side, so the hint shows them plainly.
    static constexpr float kViewShare = 1 / 20.f;
    // The cell size the flight ends at in a view of this size (in pixels): at least kCellPixels.
    static float targetCellPixels(engine::Rect view);
    static constexpr float kPulseSeconds = 2;

    engine::Ref<BoardModel> board;
    engine::Ref<CellMarks> marks;
    engine::Ref<ZoomInZoomOut> zoom;  // flies the view while it is on
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> protector;  // the restore's protector: no hint while it shows

    // Runs the hint now: the cell it goes to, or -1 (nothing left to find, or not playing).
    int showHint();
    // The unpainted cell of colorID nearest the world point, or -1.
    int nearestCell(int colorID, engine::Vector2 point) const;
    int lastCell() const { return lastCell_; }
    bool flying() const { return flying_; }

    void describe(nlohmann::json& out) const override;

protected:
    void update() override;

private:
    // The selected colour while it has cells left, else the next that has some (selected now); -1 when none.
    int colourToFind();
    void fly();

    bool flying_ = false;
    float flightTime_ = 0, fromSize_ = 0, toSize_ = 0;
    engine::Vector3 from_, to_;
    int lastCell_ = -1;
};

}  // namespace hueworks
