#include "engine/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::FocusSearch {
namespace {

// A rectangle's extent along an axis (0: x, 1: y) and across it.
struct Span {
    float lo, hi;
    float mid() const { return (lo + hi) / 2; }
};
Span along(const Rect& r, int axis) {
    return axis == 0 ? Span{r.xMin(), r.xMax()} : Span{r.yMin(), r.yMax()};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

}  // namespace

int nearest(const Rect& from, std::span<const Rect> candidates, FocusDirection direction) {
    const int axis = direction == FocusDirection::Left || direction == FocusDirection::Right ? 0 : 1;
    const float sign = direction == FocusDirection::Right || direction == FocusDirection::Up ? 1.f : -1.f;
    const Span f = along(from, axis), fAcross = along(from, 1 - axis);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Span c = along(candidates[i], axis), cAcross = along(candidates[i], 1 - axis);
        // Its middle must lie beyond ours that way, and its far edge beyond our far edge, unless one holds
        // the other (a tile's options button in its corner): then its middle is enough.
        const bool nested = holds(from, candidates[i]) || holds(candidates[i], from);
        if ((c.mid() - f.mid()) * sign <= 0.5f) continue;
        if (!nested && (sign > 0 ? c.hi <= f.hi - 0.5f : c.lo >= f.lo + 0.5f)) continue;
        const float gap = nested ? 0.f : std::max(0.f, sign > 0 ? c.lo - f.hi : f.lo - c.hi);
        const float acrossGap = std::max({0.f, cAcross.lo - fAcross.hi, fAcross.lo - cAcross.hi});
        const float offset = std::fabs(cAcross.mid() - fAcross.mid());
        // In line (sharing some of our width across) beats out of line; then the gap, then the offset.
        const float score = (acrossGap > 0 ? 1e6f : 0.f) + gap + 2 * acrossGap + 0.1f * offset;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace engine::FocusSearch
