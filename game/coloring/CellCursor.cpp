/*
 * Lets gamepad and keyboard players choose and paint board cells with a visible cursor. Each
 * update first settles whether the cursor may act, then handles buttons, colours and boosters,
 * then movement and view, then painting, and places the mark last. cell_ is the board index that
 * gets painted, while at_ is the same place as column and row with fractions, so the two must
 * change together. The index counts columns from the opposite side to at_.x. painting_ is paired
 * with the press held on zoom, and whatever ends one must end the other.
 */
#include "game/coloring/CellCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "game/board/BoardModel.h"
#include "game/boosters/SkillController.h"
#include "game/input/CellHint.h"
#include "game/input/RayCastControll.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/look/CellMarks.h"
#include "game/picture/PixelGrid.h"

namespace hueworks {

using engine::Input;
using engine::PadButton;
using engine::Vector2;
using engine::Vector3;

namespace {

// The order up, down, left, right is shared with kKeyMoves and repeats_; readMoves takes entries 3
// minus 2 as the column step and 1 minus 0 as the row step.
const PadButton kPadMoves[] = {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft,
                               PadButton::DpadRight};
const char* const kKeyMoves[] = {"Up", "Down", "Left", "Right"};
const char* const kPaintKeys[] = {"Space", "Return", "Keypad Enter"};

// The parameter is a reference to an array of exactly three, so adding a paint key means changing
// this size too.
bool anyKey(const char* const (&keys)[3], bool (*test)(const std::string&)) {
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return test(k); });
}

bool anyPadButtonDown() {
    for (int b = 0; b < engine::Gamepad::kButtonCount; ++b)
        if (Input::getPadButtonDown(static_cast<PadButton>(b))) return true;
    return false;
}

}  // namespace

void CellCursor::start() {
    // References that are already set stay; the others are looked up on this object and may remain
    // null, which the later code checks for.
    if (!painter) painter = getComponent<RayCastControll>();
    if (!skills) skills = getComponent<SkillController>();
    if (!hint) hint = getComponent<CellHint>();
}

void CellCursor::onDisable() {
    // update no longer runs once this is disabled, so a held press and the focus have to be given
    // up here.
    hide();
    if (auto* nav = engine::Engine::current().find<engine::FocusNavigator>()) nav->release(this);
}

bool CellCursor::playing() const {
    return board && board->built() && !board->finished() && playScreen && playScreen->activeInHierarchy();
}

bool CellCursor::gridShape(int& width, int& height) const {
    if (!board || !board->built()) return false;
    const PixelGrid& grid = board->grid();
    width = grid.width;
    height = grid.height;
    return width > 0 && height > 0;
}

Vector3 CellCursor::worldOf(int cell) const {
    int w = 0, h = 0;
    if (!gridShape(w, h)) return {};
    return board->transform()->position() + PixelGrid::cellPosition(cell, w, h);
}

Vector2 CellCursor::screenOf(int cell) const {
    // The camera is not checked here; callers must have done so.
    const Vector3 s = camera->worldToScreenPoint(worldOf(cell));
    return {s.x, s.y};
}

float CellCursor::cellPixels() const {
    // A cell is 0.1 world units high, so at 400 pixels per unit it covers 40 pixels. Without a
    // camera the result is 0, and glide puts a floor under it before dividing.
    return camera ? 0.1f * camera->pixelsPerUnitY() : 0.f;
}

int CellCursor::centreCell() const {
    int w = 0, h = 0;
    if (!gridShape(w, h) || !camera) return 0;
    const Vector3 at = camera->transform()->position() - board->transform()->position();
    // From here on this local hides the member of the same name, so the board's position has to be
    // read before it.
    const engine::Rect board = PixelGrid::boardRect(w, h);
    // The inset of 0.01, a tenth of a cell, keeps the point off the outer edge, so a camera beyond
    // the board still gives a border cell.
    const float x = std::clamp(at.x, board.xMin() + 0.01f, board.xMax() - 0.01f);
    const float y = std::clamp(at.y, board.yMin() + 0.01f, board.yMax() - 0.01f);
    return std::max(0, PixelGrid::cellIndexAt(x, y, w, h));
}

void CellCursor::show() {
    if (shown_) return;
    int w = 0, h = 0;
    if (!gridShape(w, h)) return;
    shown_ = true;
    // hide leaves cell_ alone, so the cursor comes back where it was, unless that index does not
    // fit the present grid.
    if (cell_ < 0 || cell_ >= w * h) cell_ = centreCell();
    // With 10 columns, cell 23 becomes column 10 - 1 - 3 = 6 and row 2. step and glide turn this
    // back as 2 * 10 + (10 - 1 - 6) = 23.
    at_ = {static_cast<float>(w - 1 - cell_ % w), static_cast<float>(cell_ / w)};
    keepInView();
}

void CellCursor::hide() {
    shown_ = false;
    if (painting_) {
        painting_ = false;
        if (zoom) zoom->holdPress(false);
    }
    if (marks) marks->setCursor(-1);
}

void CellCursor::moveTo(int cell) {
    int w = 0, h = 0;
    if (!gridShape(w, h) || cell < 0 || cell >= w * h) return;
    cell_ = cell;
    // show returns at once for a visible cursor, so the flag is cleared to make it work out at_
    // and the view for the new cell.
    shown_ = false;
    show();
    placeMark();
}

void CellCursor::press(engine::Button* button) const {
    if (button && button->isInteractable()) engine::EventSystem::current().submit(button->gameObject());
}

void CellCursor::update() {
    auto& nav = engine::FocusNavigator::current();
    const bool play = playing();
    // Claimed or given up anew each frame, so the focus is let go as soon as the board is finished
    // or the play screen goes inactive.
    if (play)
        nav.hold(this);
    else
        nav.release(this);
    // A pointer player (or no player yet) has nothing here to look at: not even whether a popup is open.
    const engine::InputDevice last = Input::lastDevice();
    if (!play || last == engine::InputDevice::Pointer || last == engine::InputDevice::None) {
        hide();
        if (play && zoom) zoom->keysPan = true;
        return;
    }
    // A popup over the board (the help, an offer, an ad) has the keys; so has a press it answered.
    if (nav.popupOpen() || nav.actedThisFrame()) {
        // Ends a held press without painting, since the rest of update is skipped while the popup
        // is there.
        if (painting_) paint(false, false);
        return;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    if (Input::getPadButtonDown(PadButton::B)) return press(backButton.get());
    if (Input::getPadButtonDown(PadButton::Start) || Input::getKeyDown("F1")) return press(helpButton.get());
    if (!board->colouring() || (protector && protector->activeInHierarchy())) return;  // a restore runs
    // Kept opposite to shown_ to match readMoves, which reads the arrow keys just while the cursor
    // is shown.
    if (zoom) zoom->keysPan = !shown_;
    // Taken before show can change it, so the paint step below can tell whether this very press
    // brought the cursor out.
    const bool wasShown = shown_;
    const bool paintDown = Input::getPadButtonDown(PadButton::A) || anyKey(kPaintKeys, &Input::getKeyDown);
    const bool paintHeld = Input::getPadButton(PadButton::A) || anyKey(kPaintKeys, &Input::getKey);
    if (anyPadButtonDown() || paintDown) show();
    if (Input::getPadButtonDown(PadButton::LeftShoulder)) board->selectNext(-1);
    if (Input::getPadButtonDown(PadButton::RightShoulder)) board->selectNext(1);
    if (Input::getPadButtonDown(PadButton::Y)) cycleBoosters();
    if (Input::getKeyDown("B") && skills) press(skills->bombBtn.get());
    if (Input::getKeyDown("P") && skills) press(skills->paintBtn.get());
    // A negative result means there is no cell to go to, and the cursor stays put.
    if (Input::getPadButtonDown(PadButton::X) && hint)
        if (const int found = hint->showHint(); found >= 0) moveTo(found);
    if (Input::getKeyDown("H") && shown_ && hint && hint->flying()) moveTo(hint->lastCell());
    // Movement comes before painting, so a press in the same frame paints the cell just reached.
    readMoves(dt);
    panAndZoom(dt);
    // The press that brings the cursor out only shows it; the next one paints.
    if (wasShown || !paintDown) paint(paintDown, paintHeld);
    placeMark();
}

void CellCursor::readMoves(float dt) {
    int steps[4];
    // The repeat timers are updated for idle directions too, so that they see the key's release.
    for (int d = 0; d < 4; ++d)
        steps[d] = repeats_[d].update(
            Input::getPadButton(kPadMoves[d]) || (shown_ && Input::getKey(kKeyMoves[d])), dt);
    const Vector2 stick = Input::padStick(engine::PadStick::Left);
    if (stick != Vector2{}) show();
    if (!shown_) return;
    // Opposite directions held together cancel out.
    if (const int dx = steps[3] - steps[2], dy = steps[1] - steps[0]; dx || dy) step(dx, dy);
    if (stick != Vector2{}) glide(stick, dt);
}

void CellCursor::step(int dx, int dy) {
    int w = 0, h = 0;
    if (!gridShape(w, h)) return;
    // After a glide at_ may lie between cells, so a step starts from the nearest whole one; at the
    // border the clamp keeps the cursor in place.
    const int col = std::clamp(static_cast<int>(std::lround(at_.x)) + dx, 0, w - 1);
    const int row = std::clamp(static_cast<int>(std::lround(at_.y)) + dy, 0, h - 1);
    at_ = {static_cast<float>(col), static_cast<float>(row)};
    cell_ = row * w + (w - 1 - col);
    keepInView();
}

void CellCursor::glide(Vector2 stick, float dt) {
    int w = 0, h = 0;
    if (!gridShape(w, h)) return;
    // The stick must not be zero, as push is divided by below; readMoves checks that before
    // calling.
    const float push = stick.magnitude();
    const float pixels = std::max(cellPixels(), 1e-3f);
    // Gentle near the middle for aiming, quick at the rim for crossing the board.
    const float cells =
        std::clamp(kStickPixelsPerSecond / pixels, kStickMinCells, kStickMaxCells) * push * push;
    // at_ keeps its fraction between frames, so small pushes add up until the next cell is
    // reached. Speed goes with the square of the push: half a push moves at a quarter of the full
    // rate.
    at_.x = std::clamp(at_.x + stick.x / push * cells * dt, 0.f, static_cast<float>(w - 1));
    // The stick's y grows upwards while rows count downwards, hence the minus.
    at_.y = std::clamp(at_.y - stick.y / push * cells * dt, 0.f, static_cast<float>(h - 1));
    const int col = static_cast<int>(std::lround(at_.x)), row = static_cast<int>(std::lround(at_.y));
    cell_ = row * w + (w - 1 - col);
    keepInView();
}

void CellCursor::panAndZoom(float dt) {
    if (!zoom || !zoom->isActiveAndEnabled() || !camera) return;
    const Vector2 pan = Input::padStick(engine::PadStick::Right);
    const float in =
        Input::padAxis(engine::PadAxis::TriggerRight) - Input::padAxis(engine::PadAxis::TriggerLeft);
    if (pan != Vector2{}) {
        show();
        // The step grows with the view size, so a pan crosses the same share of the screen per
        // second at each zoom level.
        const float size = camera->orthographicSize(), step = size * kPanPerSecond * dt;
        const Vector3 at = camera->transform()->position();
        zoom->showView({at.x + pan.x * step, at.y + pan.y * step, at.z}, size);
        // Here the cursor follows the view. keepInView would do the reverse and pull the view back
        // to the cursor, undoing the pan.
        keepInsideView();
    }
    if (std::fabs(in) > 0.05f) {
        show();
        // The exponential makes the zoom independent of frame rate: two frames of dt multiply to
        // the same factor as one of twice dt. A positive input gives a factor below 1, a closer
        // view.
        const float factor = std::exp(-in * ZoomInZoomOut::kKeyZoomPerSecond * dt);
        zoom->zoomAroundScreenPoint(screenOf(cell_), camera->orthographicSize() * factor);
        keepInView();
    }
}

void CellCursor::keepInView() {
    // While a hint is flying the camera is left alone.
    if (!shown_ || !camera || (hint && hint->flying())) return;
    const engine::Rect view = camera->pixelRect();
    const float cell = cellPixels(), half = cell / 2;
    // The margin is at least 1.5 cells, 60 pixels for a 40 pixel cell, but capped so that the cell
    // still fits between both margins. In a view 600 pixels high that cap is 300 - 20 = 280.
    const float margin = std::min(std::max(1.5f * cell, kViewMargin * std::min(view.width, view.height)),
                                  std::min(view.width, view.height) / 2 - half);
    const Vector2 p = screenOf(cell_);
    auto shift = [&](float at, float lo, float hi) {
        // With lo 0, margin 60 and half 20, a cell centred at 50 gives 50 - 20 - 60 = -30, so the
        // view moves 30 pixels that way.
        if (at - half < lo + margin) return at - half - (lo + margin);
        if (at + half > hi - margin) return at + half - (hi - margin);
        return 0.f;
    };
    const float dx = shift(p.x, view.xMin(), view.xMax()), dy = shift(p.y, view.yMin(), view.yMax());
    if (dx == 0 && dy == 0) return;
    const float perPixel = 1 / std::max(camera->pixelsPerUnitY(), 1e-6f);
    const Vector3 at = camera->transform()->position();
    const Vector3 to{at.x + dx * perPixel, at.y + dy * perPixel, at.z};
    if (zoom)
        zoom->showView(to, camera->orthographicSize());
    else
        camera->transform()->setPosition(to);
}

void CellCursor::keepInsideView() {
    int w = 0, h = 0;

    if (!gridShape(w, h) || !camera) return;
    const engine::Rect view = camera->pixelRect();
    const Vector2 p = screenOf(cell_);
    const float margin = std::min(kViewMargin * std::min(view.width, view.height), view.width / 2);
    const Vector2 inside{std::clamp(p.x, view.xMin() + margin, view.xMax() - margin),
                         std::clamp(p.y, view.yMin() + margin, view.yMax() - margin)};
    // clamp returns a value within its bounds unchanged, so this exact comparison holds whenever
    // the cursor is already inside.
    if (inside == p) return;
    const Vector3 world =
        camera->screenToWorldPoint({inside.x, inside.y, 0}) - board->transform()->position();
    // As in centreCell, this hides the member, whose position was needed just above.
    const engine::Rect board = PixelGrid::boardRect(w, h);
    const int cell =
        PixelGrid::cellIndexAt(std::clamp(world.x, board.xMin() + 0.01f, board.xMax() - 0.01f),
                               std::clamp(world.y, board.yMin() + 0.01f, board.yMax() - 0.01f), w, h);
    if (cell < 0) return;
    cell_ = cell;
    at_ = {static_cast<float>(w - 1 - cell % w), static_cast<float>(cell / w)};
}

void CellCursor::paint(bool down, bool held) {
    if (down && shown_) {
        const Vector3 at = worldOf(cell_);
        // An armed booster goes off there as a tap would set it off; the save follows the touch's end.
        if (skills && (skills->isBombing || skills->isPainting)) {
            skills->useArmedAt(at);
            return;
        }
        if (!painter || !zoom) return;
        zoom->holdPress(true);
        painting_ = true;
        painter->resetRaycastValue();
        // The board's order grows when a cell is painted, so an unchanged size after paintAt tells
        // that the press painted nothing.
        const std::size_t before = board->order().size();
        painter->paintAt(at);
        lastPainted_ = cell_;
        // The painted cell is remembered first, so holding the button on a wrong cell does not try
        // it again each frame.
        if (board->order().size() == before) wrongCell();
    } else if (held && painting_ && cell_ != lastPainted_ && painter && zoom) {
        // Moving with A held is a long press's drag: the cells of the selected colour it passes.
        zoom->makeLongPress();
        painter->paintAt(worldOf(cell_));
        lastPainted_ = cell_;
    }
    // Tested apart from the press above, so a press already released within the same frame is
    // still closed.
    if (!held && painting_) {
        painting_ = false;
        if (zoom) zoom->holdPress(false);
    }
}

// A press on a cell of another colour shakes it and points at its swatch, as a wrong tap does.
void CellCursor::wrongCell() {
    const int colour = board->colourOf(cell_);
    // Cells that are painted or of the selected colour get no shake, and neither does a press
    // while no colour is selected.
    if (colour < 0 || board->painted(cell_) || colour == board->selected() || board->selected() <= 0) return;
    if (marks) marks->flash(cell_);
    board->tappedOtherColour(colour);
}

// Bomb armed, then the bucket, then neither; a booster with none left is passed over, and with neither
// left the bomb's button offers its refill as a press on it does.
void CellCursor::cycleBoosters() {
    if (!skills) return;
    engine::Button* bomb = skills->bombBtn.get();
    engine::Button* bucket = skills->paintBtn.get();
    // With the bomb armed and no bucket left, the bomb's own button is pressed again, since
    // pressing the empty bucket's would ask for a refill.
    if (skills->isBombing)
        press(skills->paintRemain > 0 ? bucket : bomb);
    else if (skills->isPainting)
        press(bucket);
    else
        press(skills->bombRemain > 0 || skills->paintRemain <= 0 ? bomb : bucket);
}

void CellCursor::placeMark() const {
    // An index of -1 takes the mark off the board.
    if (marks) marks->setCursor(shown_ ? cell_ : -1);
}

}  // namespace hueworks
