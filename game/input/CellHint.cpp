/*
 * Picks a colour, finds its unpainted cell nearest the camera and flies the view there. showHint()
 * does the choosing and stores both ends of the flight; update() then advances it through fly()
 * once a frame until it arrives or the player's input stops it. A new hint during a flight starts
 * over from wherever the camera is at that moment.
 */
#include "game/input/CellHint.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/board/BoardModel.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/CellMarks.h"
#include "game/storage/DisplaySettings.h"

namespace hueworks {

using engine::Input;

void CellHint::update() {
    if (Input::getKeyDown("H")) showHint();
    if (!flying_) return;
    // A press or a wheel turn during the flight is the player taking the camera back.
    if (Input::getMouseButtonDown(0) || Input::touchCount() > 0 || Input::mouseScrollDelta().y != 0) {
        flying_ = false;
        return;
    }
    fly();
}

// Scans the whole grid and compares squared distances, which order the same as real ones without a
// root. On a tie the lowest index wins.
int CellHint::nearestCell(int colorID, engine::Vector2 point) const {
    if (!board || !board->built()) return -1;
    const engine::Vector3 root = board->transform()->position();
    const PixelGrid& grid = board->grid();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < grid.cellCount(); ++i) {
        if (grid.colorIds[i] != colorID) continue;
        if (board->painted(i)) continue;
        const engine::Vector3 p = PixelGrid::cellPosition(i, grid.width, grid.height);
        const float dx = root.x + p.x - point.x, dy = root.y + p.y - point.y;
        if (dx * dx + dy * dy < bestDistance) best = i, bestDistance = dx * dx + dy * dy;
    }
    return best;
}

int CellHint::colourToFind() {
    const auto& remaining = board->colorRemaining();
    const int n = static_cast<int>(remaining.size());
    const int selected = board->selected();
    if (selected > 0 && selected < n && remaining[selected] > 0) return selected;
    for (int step = 1; step < n; ++step) {
        // Wraps through the palette and skips entry 0: with n = 5 and colour 3 selected it tries
        // 4, 1, 2, 3, and with nothing selected it starts at 1. When n is 1 the loop never runs,
        // so the modulo never divides by zero.
        const int id =
            (std::max(selected, 0) + step - 1) % (n - 1) + 1;  // palette 1..n-1, after the selected
        if (remaining[id] <= 0) continue;
        board->select(id);
        return id;
    }
    return -1;
}

// A view 1080 pixels on its shorter side asks for cells of 54 pixels; below 480 the fixed 24 takes
// over.
float CellHint::targetCellPixels(engine::Rect view) {
    return std::max(kCellPixels, kViewShare * std::min(view.width, view.height));
}

int CellHint::showHint() {
    if (!board || !board->colouring() || !camera || (protector && protector->activeInHierarchy())) return -1;
    const int colour = colourToFind();
    if (colour < 0) return -1;
    const engine::Vector3 at = camera->transform()->position();
    const int cell = nearestCell(colour, {at.x, at.y});
    if (cell < 0) return -1;
    board->noteActivity();
    lastCell_ = cell;
    const PixelGrid& grid = board->grid();
    const engine::Vector3 root = board->transform()->position();
    const engine::Vector3 p = PixelGrid::cellPosition(cell, grid.width, grid.height);
    // Camera size s shows 2s world units over the viewport's height: cells are 0.1 · height / 2s pixels.
    const float close = 0.1f * camera->pixelRect().height / (2 * targetCellPixels(camera->pixelRect()));
    from_ = at;
    to_ = {root.x + p.x, root.y + p.y, at.z};
    fromSize_ = camera->orthographicSize();
    // The hint does not zoom out to reach its cell size. In an 800 by 600 view the target is 30
    // pixels, so close is 1: a camera at size 3 goes to 1, one at 0.8 stays there. The zoom's own
    // minimum is applied afterwards and so has the last word.
    toSize_ = std::min(fromSize_, close);
    if (zoom) toSize_ = std::max(toSize_, zoom->minSize());
    flightTime_ = 0;
    flying_ = true;
    // Reduced motion: the camera is where the flight ends at once.
    if (DisplaySettings::current().reducedMotion) {
        // A full flight time makes fly() land on the target in this one call and clear flying_.
        flightTime_ = kFlightSeconds;
        fly();
    }
    if (marks) marks->pulse(cell, kPulseSeconds);
    return cell;
}

void CellHint::fly() {
    if (flightTime_ < kFlightSeconds) flightTime_ += engine::Time::unscaledDeltaTime();
    const float t = std::min(1.f, flightTime_ / kFlightSeconds);
    // Halfway through the time e is 0.875, so seven eighths of the way is already covered.
    const float e = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic: quick, then settling
    const engine::Vector3 at = from_ + (to_ - from_) * e;
    const float size = fromSize_ + (toSize_ - fromSize_) * e;
    if (zoom && zoom->isActiveAndEnabled()) {
        zoom->showView(at, size);
    } else if (camera) {
        camera->setOrthographicSize(size);
        camera->transform()->setPosition(at);
    }
    if (t >= 1) flying_ = false;
}

void CellHint::describe(nlohmann::json& out) const {
    out["lastCell"] = lastCell_;
    out["flying"] = flying_;
}

}  // namespace hueworks
