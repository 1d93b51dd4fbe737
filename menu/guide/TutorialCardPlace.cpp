/*
 * Tries the card at the view's bottom and top edges, the one nearer the target first, and returns
 * the centre that covers least of the avoid rectangles.
 */
#include "menu/guide/TutorialCardPlace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hueworks::TutorialCardPlace {

namespace {
// Rectangles that are apart give 0; without the sign test, two negative sides would multiply to a
// positive area.
float overlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

engine::Vector2 centre(engine::Vector2 size, engine::Rect view, engine::Rect window, engine::Rect target,
                       std::span<const engine::Rect> avoid) {
    const float half = size.x / 2;
    // A card wider than the window is centred, since clamp needs its lower bound not above its
    // upper.
    const float x = window.width >= size.x
                        ? std::clamp(view.center().x, window.xMin() + half, window.xMax() - half)
                        : window.center().x;
    std::array<float, 2> ys = {view.yMin() + kMargin + size.y / 2, view.yMax() - kMargin - size.y / 2};
    // The edge nearer the target first: the words stand by what they talk about.
    if (std::abs(ys[1] - target.center().y) < std::abs(ys[0] - target.center().y)) std::swap(ys[0], ys[1]);
    engine::Vector2 best{x, ys[0]};
    // Below zero means nothing tried yet, so the first place is taken. The strict comparison then
    // leaves ties with the nearer edge.
    float least = -1;
    for (float y : ys) {
        const engine::Rect card{x - half, y - size.y / 2, size.x, size.y};
        float covered = 0;
        for (const engine::Rect& r : avoid) covered += overlapArea(card, r);
        if (least < 0 || covered < least) best = {x, y}, least = covered;
        if (covered == 0) break;
    }
    return best;
}

}  // namespace hueworks::TutorialCardPlace
