/*
 * Finds draw items that later ones cover. find() walks the list from the last item to the first,
 * collecting the boxes of opaque quads, and tests each item against those collected so far: inside
 * a single box it is hidden, and a flat quad covered in good part gets a rectangle to leave out.
 * Doubt leads to drawing: occluders are shrunk, text boxes are grown, and an item with coordinates
 * that are not finite is neither hidden nor used as an occluder.
 */
#include "host/sdl/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace hueworks::host {
namespace {

struct Box {
    float x0, y0, x1, y1;
    float area() const { return (x1 - x0) * (y1 - y0); }
    bool contains(const Box& b) const { return b.x0 >= x0 && b.y0 >= y0 && b.x1 <= x1 && b.y1 <= y1; }
};

// When box and clip do not overlap, the result is inverted (x1 < x0); cutUnder() and the inset
// test in find() turn such boxes away.
Box clipped(Box b, const std::optional<engine::Rect>& clip) {
    if (!clip) return b;
    return {std::max(b.x0, clip->xMin()), std::max(b.y0, clip->yMin()), std::min(b.x1, clip->xMax()),
            std::min(b.y1, clip->yMax())};
}

// Compares exactly on purpose: the bounding box of even a slightly turned quad covers more than
// the quad does.
bool axisAligned(const engine::DrawQuad& q) {
    const auto& c = q.corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

// Where an item may put pixels; texts get a margin for glyphs that reach past their box.
bool extent(const engine::DrawItem& item, Box& out) {
    if (const auto* q = std::get_if<engine::DrawQuad>(&item)) {
        float x0 = q->corners[0].x, x1 = x0, y0 = q->corners[0].y, y1 = y0;
        for (const auto& p : q->corners) {
            // std::min and std::max would silently drop a NaN here and leave a box that looks
            // valid.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        out = clipped({x0, y0, x1, y1}, q->clip);
        return true;
    }
    const auto& t = std::get<engine::DrawText>(item);
    if (!std::isfinite(t.box.x) || !std::isfinite(t.box.y) || !std::isfinite(t.fontSize)) return false;
    const float m = t.fontSize;
    out = clipped({t.box.xMin() - m, t.box.yMin() - m, t.box.xMax() + m, t.box.yMax() + m}, t.clip);
    return true;
}

// Flat quads can leave out what a later opaque quad covers; a textured one would need its uv cut too.
bool flat(const engine::DrawQuad& q) {
    if (!axisAligned(q)) return false;
    engine::Color32 c;
    return !q.texture || q.texture->uniform(&c);
}

// The later occluder that covers most of box, when it covers a good share of it.
void cutUnder(const Box& box, const std::vector<Box>& occluders, engine::Rect& cut) {
    // Starting at a quarter of the area sets the least worthwhile cut. For a 100x100 box the bar
    // is 2500: an overlap of 100x20 is ignored, 100x60 is taken, and a later 50x100 does not
    // replace it. If nothing passes, cut stays empty.
    float best = 0.25f * box.area();
    for (const Box& o : occluders) {
        const Box in{std::max(box.x0, o.x0), std::max(box.y0, o.y0), std::min(box.x1, o.x1),
                     std::min(box.y1, o.y1)};
        if (in.x1 <= in.x0 || in.y1 <= in.y0 || in.area() <= best) continue;
        best = in.area();
        cut = engine::Rect::minMax({in.x0, in.y0}, {in.x1, in.y1});
    }
}

}  // namespace

bool Occlusion::opaque(const engine::DrawQuad& q) {
    if (q.color.a < 1.0f || !axisAligned(q)) return false;
    // A textured quad counts when its opaque flag is set; otherwise its texture must be one single
    // colour with alpha 255.
    if (!q.texture || q.opaque) return true;
    engine::Color32 c;
    return q.texture->uniform(&c) && c.a == 255;
}

bool Occlusion::find(const engine::DrawList& list, std::vector<char>& hidden,
                     std::vector<engine::Rect>& cuts) {
    const auto& items = list.items();
    hidden.assign(items.size(), 0);
    cuts.assign(items.size(), engine::Rect{});
    std::vector<Box> occluders;  // from the later items, inset by the margin
    bool screenCovered = false;
    const Box screen{0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)};
    // Counts down with an unsigned index: the test happens before the decrement, so item 0 is
    // visited and an empty list is skipped.
    for (std::size_t i = items.size(); i-- > 0;) {
        Box box;
        if (!extent(items[i], box)) continue;
        if (std::any_of(occluders.begin(), occluders.end(), [&](const Box& o) { return o.contains(box); })) {
            hidden[i] = 1;
            // A hidden item need not become an occluder: whatever its box contains is inside the
            // covering box too.
            continue;
        }
        const auto* q = std::get_if<engine::DrawQuad>(&items[i]);
        if (q && flat(*q)) cutUnder(box, occluders, cuts[i]);
        if (!q || !opaque(*q)) continue;
        // A quad from 0 to 100 hides only what lies within 1 to 99, as its edge pixels may be
        // partly covered. To count as covering the screen, it must therefore reach a pixel past
        // each side.
        const Box inset{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1};
        if (inset.x1 <= inset.x0 || inset.y1 <= inset.y0) continue;
        screenCovered = screenCovered || inset.contains(screen);
        if (occluders.size() < kMaxOccluders) {
            occluders.push_back(inset);
        } else {
            // The cap bounds the work per item. Giving up the smallest box costs only some missed
            // hiding, never a wrong one, and screenCovered was already updated above.
            auto smallest = std::min_element(occluders.begin(), occluders.end(),
                                             [](const Box& a, const Box& b) { return a.area() < b.area(); });
            if (smallest->area() < inset.area()) *smallest = inset;
        }
    }
    return screenCovered;
}

}  // namespace hueworks::host
