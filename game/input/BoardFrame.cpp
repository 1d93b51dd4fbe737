#include "game/input/BoardFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

namespace {
// The viewport whose centre lies kEndLift of its height below the area's centre and whose top is the
// area's top: the lifted picture is centred in the area and never cut at the top.
engine::Rect endViewport(const engine::Rect& area) {
    const float height = area.height / (2 * (0.5f - BoardFrame::kEndLift));
    const float centre = area.center().y - height * BoardFrame::kEndLift;
    return {area.x, centre - height / 2, area.width, height};
}
}  // namespace

void BoardFrame::awake() {
    camera_ = getComponent<engine::Camera>();
}

bool BoardFrame::playing() const {
    return !playScreen || playScreen->activeInHierarchy();
}

bool BoardFrame::viewport(engine::Rect& out) const {
    const bool play = playing();
    engine::RectTransform* area = play ? playArea.get() : endArea.get();
    if (!area) return false;
    const engine::Rect r = area->worldRect();
    if (r.width < 1 || r.height < 1) return false;
    out = play ? r : endViewport(r);
    return true;
}

void BoardFrame::apply() {
    engine::Rect v;
    if (camera_ && viewport(v)) camera_->setViewport(v);
}

float BoardFrame::openingSize(engine::Vector2 board) const {
    engine::Rect v;
    const bool play = playing();
    if (!viewport(v)) return 2 * std::max(board.x, board.y);
    // Where the board must fit: the viewport while playing, the area above the buttons at the end.
    const engine::Rect fit = play ? v : endArea->worldRect();
    // Camera size s shows 2s world units over the viewport's height: the board's height on screen is
    // board.y · v.height / 2s and its width board.x · v.height / 2s.
    const float byHeight = board.y * v.height / (2 * kFill * fit.height);
    const float byWidth = board.x * v.height / (2 * kFill * fit.width);
    return std::max({byHeight, byWidth, 0.01f});
}

}  // namespace hueworks
