/*
 * Draws falling paper as a pure function of the time since play(). play() rolls the fixed
 * properties of every piece, records start_ and shows the object; populate() works out each
 * position from them and stores nothing. A timer hides the object after kSeconds, and playing()
 * applies the same limit to the drawing.
 */
#include "game/endscreen/Confetti.h"

#include <cmath>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

namespace {
const engine::Color kColours[] = {{0.96f, 0.36f, 0.42f}, {1.f, 0.76f, 0.18f},  {0.3f, 0.72f, 0.46f},
                                  {0.26f, 0.56f, 0.96f}, {0.66f, 0.42f, 0.9f}, {1.f, 0.56f, 0.24f}};
}  // namespace

void Confetti::play() {
    // The same fall every time: a finished picture looks the same in every replay and screenshot.
    std::mt19937 random(7u + static_cast<unsigned>(plays_++));
    // The seed is 7 for the first fall of this object, 8 for the second and so on, so repeated
    // falls differ but each can be reproduced.
    auto between = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    pieces_.clear();
    // A braced list is evaluated left to right, so the order of these draws is fixed; moving or
    // adding one changes every later piece.
    for (int i = 0; i < kPieces; ++i)
        pieces_.push_back({between(0, 1), between(0, 1.4f), between(0.32f, 0.5f), between(0.01f, 0.04f),
                           between(2, 5), between(0, 6.3f), between(-6, 6), between(4, 11),
                           between(0.008f, 0.014f), between(0.005f, 0.008f),
                           kColours[i % std::size(kColours)]});
    start_ = engine::Time::time();
    gameObject()->setActive(true);
    engine::Ref<engine::GameObject> self = gameObject();
    const float started = start_;
    engine::Engine::current().scheduler().after(
        kSeconds,
        [this, self, started] {
            // A second play() moves start_, and the timer of the first must then leave the object
            // showing. self is tested before start_ is read through this.
            if (self && start_ == started) self->setActive(false);
        },
        engine::TimeClock::Scaled, this);
}

bool Confetti::playing() const {
    // start_ is -1 until the first play(), which counts as not playing.
    return start_ >= 0 && engine::Time::time() - start_ < kSeconds;
}

void Confetti::populate(engine::DrawList& out, const std::optional<engine::Rect>& clip) const {
    if (!playing() || !rectTransform()) return;
    const engine::Rect window = rectTransform()->worldRect();
    const float t = engine::Time::time() - start_;
    // The ratio is 1 or more until t = 3, so the fade stays full; at t = 3.25 it is 0.25 / 0.5 =
    // 0.5.
    const float fade = std::min(1.f, (kSeconds - t) / 0.5f) * drawColor().a;  // the last half second
    for (const Piece& p : pieces_) {
        const float age = t - p.delay;
        if (age < 0) continue;
        const float cx = window.xMin() + window.width * (p.x + p.sway * std::sin(p.swayRate * age + p.phase));
        // Starts 0.02 window heights above the top edge. At a speed of 0.4 a piece needs 1.07 /
        // 0.4, about 2.7 seconds after its delay, to reach the cut-off below the bottom.
        const float cy = window.yMax() + 0.02f * window.height - window.height * p.fall * age;
        if (cy < window.yMin() - 0.05f * window.height) continue;
        // Half extents, the width narrowed as the piece tumbles, turned by its spin.
        const float hw = 0.5f * window.height * p.width * std::abs(std::cos(p.tumble * age)) + 0.5f;
        // The height has no tumble factor; the 0.5 added to hw keeps a piece seen edge-on one unit
        // wide.
        const float hh = 0.5f * window.height * p.height;
        const float c = std::cos(p.spin * age), s = std::sin(p.spin * age);
        auto corner = [&](float x, float y) {
            return engine::Vector2{cx + x * c - y * s, cy + x * s + y * c};
        };
        engine::DrawQuad q;
        q.corners = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
        q.color = p.colour.withAlpha(fade);
        q.clip = clip;
        out.add(std::move(q));
    }
}

}  // namespace hueworks
