#pragma once
// The tap and long-press painter, on "Player": a press on a cell of the selected colour paints it at
// once; during a long press every cell of that colour within 0.11 world units of the pointer is painted.
// It looks after the frame's updates, so it sees the camera where this frame's pan left it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace hueworks {

class BoardModel;
class Player;
class ZoomInZoomOut;

class RayCastControll : public engine::Behaviour {
public:
    static constexpr float kDragRadius = 0.11f;

    engine::Ref<Player> player;
    engine::Ref<ZoomInZoomOut> zoomInZoomOut;
    engine::Ref<BoardModel> board;  // paints through it
    int layerPixel = 0;             // 0: the layer "Pixel", looked up at start
    bool isColoredClick = false;
    std::string nameColoredClick;

    void resetRaycastValue();
    // What a press at this world point paints now (a cursor paints through here, as the pointer does).
    void paintAt(engine::Vector3 worldPoint);
    // Paints one unpainted cell (by index) as a touch does: through the board, with the particles.
    void paint(int cell);

protected:
    void start() override;
    void lateUpdate() override;

private:
    bool pinching() const;
    void paintAround(float x, float y);
    void paintAtPoint(float x, float y);
    engine::Vector3 paintPoint_;  // where the press paints this frame: the burst starts there
};

}  // namespace hueworks
