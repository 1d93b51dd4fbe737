/*
 * Draws rings, a red flash and a hint pulse over single board cells, sized in screen pixels. The
 * setters just record a cell index or a timed entry, and draw() later turns the cell's world
 * square into a screen rectangle through the view. The size given to setBoard() decides which
 * indices are accepted, so it has to arrive before a mark can be set. Timed entries hold a start
 * and a length that are compared with the engine clock whenever they are read, so no update step
 * is needed to end them.
 */
#include "game/look/CellMarks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"
#include "engine/time/Time.h"
#include "game/board/BoardModel.h"
#include "game/picture/PixelGrid.h"

namespace hueworks {

// The connection is made here alone, so board has to be assigned before this runs for later grids
// to be followed. still_ gets its starting value here and later changes through
// displaySettingsChanged().
void CellMarks::awake() {
    still_ = DisplaySettings::current().reducedMotion;
    if (BoardModel* b = board.get())
        listening_.connect(*b, b->gridBuilt, [this, b] { setBoard(b->grid().width, b->grid().height); });
}

namespace {
float now() {
    return engine::Time::time();
}
}  // namespace

// A cell index means another place once the width changes, so old marks are dropped, not carried
// over. Negative sizes become 0, which makes width_ * height_ zero and every index out of range.
// boundsChanged() comes after the sizes that drawBounds() reads.
void CellMarks::setBoard(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    hover_ = -1;
    cursor_ = -1;
    timed_.clear();
    boundsChanged();
}

// An index off the board clears the ring instead of leaving it on the previous cell: on a 4 × 3
// board 0 to 11 are kept and 12 becomes -1.
void CellMarks::setHover(int cell) {
    hover_ = cell >= 0 && cell < width_ * height_ ? cell : -1;
}

void CellMarks::setCursor(int cell) {
    cursor_ = cell >= 0 && cell < width_ * height_ ? cell : -1;
}

void CellMarks::flash(int cell) {
    if (cell < 0 || cell >= width_ * height_) return;
    // A second tap on the same cell restarts its flash, so the list holds at most one flash per
    // cell; flashes on other cells run on.
    std::erase_if(timed_, [&](const Timed& m) { return m.flash && m.cell == cell; });
    timed_.push_back({cell, now(), kFlashSeconds, true});
}

void CellMarks::pulse(int cell, float seconds) {
    if (cell < 0 || cell >= width_ * height_) return;
    std::erase_if(timed_, [&](const Timed& m) { return !m.flash; });  // one hint at a time
    // A length of zero or less adds an entry that running() rejects at once, while the earlier
    // hint is still gone.
    timed_.push_back({cell, now(), seconds, false});
}

bool CellMarks::flashing(int cell) const {
    return std::any_of(timed_.begin(), timed_.end(),
                       [&](const Timed& m) { return m.flash && m.cell == cell && running(m, now()); });
}

bool CellMarks::pulsing(int cell) const {
    return std::any_of(timed_.begin(), timed_.end(),
                       [&](const Timed& m) { return !m.flash && m.cell == cell && running(m, now()); });
}

engine::Rect CellMarks::cellRect(int cell) const {
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 p = PixelGrid::cellPosition(cell, width_, height_);
    // cellPosition() gives the cell's centre, so half of the 0.1-unit side comes off each
    // coordinate to reach the corner.
    return {origin.x + p.x - 0.05f, origin.y + p.y - 0.05f, 0.1f, 0.1f};
}

bool CellMarks::drawBounds(engine::Rect& worldBounds) const {
    if (width_ == 0 || height_ == 0) return false;
    const engine::Vector3 origin = transform()->position();
    const engine::Rect board = PixelGrid::boardRect(width_, height_);
    // A pulse's ring grows past the cell: half a cell of margin around the board.
    worldBounds = {origin.x + board.x - 0.05f, origin.y + board.y - 0.05f, board.width + 0.1f,
                   board.height + 0.1f};
    return true;
}

// The side strips are shortened by t at both ends so the corners are not covered twice, which
// would show as darker spots in a translucent colour. For a 20 × 20 square and t = 2 the sides are
// 2 × 16.
void CellMarks::ring(engine::DrawList& out, const engine::Rect& r, float t, engine::Color colour) const {
    out.add(engine::DrawQuad::fromRect({r.x, r.y, r.width, t}, colour));
    out.add(engine::DrawQuad::fromRect({r.x, r.yMax() - t, r.width, t}, colour));
    out.add(engine::DrawQuad::fromRect({r.x, r.y + t, t, r.height - 2 * t}, colour));
    out.add(engine::DrawQuad::fromRect({r.xMax() - t, r.y + t, t, r.height - 2 * t}, colour));
}

void CellMarks::draw(engine::DrawList& out, const engine::WorldView& view) const {
    if (width_ == 0 || height_ == 0) return;
    auto onScreen = [&](int cell) {
        const engine::Rect w = cellRect(cell);
        const engine::Vector2 lo = view.toScreen(w.min()), hi = view.toScreen(w.max());
        return engine::Rect::minMax(lo, hi);
    };
    const float cell = 0.1f * view.pixelsPerUnitY;
    // A 28-pixel cell gets a 2-pixel line, a 70-pixel one 5 pixels, and from 84 pixels on it stays
    // at 6.
    const float line = std::clamp(cell / 14, 2.f, 6.f);
    if (hover_ >= 0) ring(out, onScreen(hover_), line, hoverColor);
    if (cursor_ >= 0) {
        // Around the cell, not over it (a tiny cell stays in sight), thick enough to find at a glance,
        // with a light edge for dark boards.
        engine::Rect r = onScreen(cursor_);
        // A 2-pixel cell grows by 5 on each side to 12 pixels across; cells of 12 pixels or more
        // are not grown.
        const float least = 12, grow = std::max(0.f, (least - r.width) / 2);  // a cell of a pixel or two
        r = {r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
        // Both rings are pushed outward by their own thickness, so the cell itself stays
        // uncovered: at 40 pixels bold is 5 and edge 2.5, and the white ring ends 7.5 pixels
        // outside the cell.
        const float bold = std::max(3.f, cell / 8), edge = std::max(2.f, bold / 2);
        const engine::Rect inner{r.x - bold, r.y - bold, r.width + 2 * bold, r.height + 2 * bold};
        ring(out, {inner.x - edge, inner.y - edge, inner.width + 2 * edge, inner.height + 2 * edge}, edge,
             engine::Color::white());
        ring(out, inner, bold, cursorColor);
    }
    const float t = now();
    for (const Timed& m : timed_) {
        if (!running(m, t)) continue;
        const float age = t - m.start;
        engine::Rect r = onScreen(m.cell);
        if (m.flash) {
            // left falls from 1 to 0 and scales the shake and both opacities together: halfway
            // through, the fill is at 0.225 and the ring at 0.5. running() has already ruled out a
            // zero length, so the division holds.
            const float left = 1 - age / m.seconds;
            // Three quick swings, dying out (none with reduced motion).
            if (!still_)
                r.x += std::sin(age / m.seconds * 6 * std::numbers::pi_v<float>) *
                       std::max(3.f, cell * 0.12f) * left;
            out.add(engine::DrawQuad::fromRect(r, flashColor.withAlpha(0.45f * left)));
            ring(out, r, line, flashColor.withAlpha(left));
            continue;
        }
        // The hint: a bold ring with a white edge on the cell, and a ring growing out of it every period.
        const float bold = std::max(3.f, cell / 8);
        // One pixel larger outside and two thicker, the white ring shows as a 1-pixel edge on both
        // sides of the coloured one added after it.
        ring(out, {r.x - 1, r.y - 1, r.width + 2, r.height + 2}, bold + 2, engine::Color::white());
        ring(out, r, bold, pulseColor);
        if (still_) continue;
        // At age 1.05 with a period of 0.7 the phase is 0.5, so on a 40-pixel cell the ring stands
        // 16 pixels out at half opacity.
        const float phase = std::fmod(age, kPulsePeriod) / kPulsePeriod;
        const float grow = std::max(cell, 12.f) * 0.8f * phase;
        const engine::Rect wide{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow};
        ring(out, wide, line, pulseColor.withAlpha(1 - phase));
    }
}

}  // namespace hueworks
