/*
 * Sorts drawables into square bins so that a query collects candidates near a view instead of
 * walking them all. While the bins are built, a drawable is in a bin, in the pending list or in
 * the loose list, and its spatialSlot_ says which; while they are not, only the count is kept and
 * the DrawOrderIndex supplies the drawables for a rebuild. New and changed drawables go to
 * pending, and query places them before it searches. Many changes drop the bins, and query
 * rebuilds them once few changes arrive between two calls.
 */
#include "engine/render/DrawSpatialIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawOrderIndex.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

namespace {
// A bin is this many typical drawables across; a drawable wider than kLooseBins bins is always a candidate.
constexpr float kTypicalPerBin = 8.0f;
constexpr float kLooseBins = 4.0f;
constexpr float kMaxCoordinate = 1.0e9f;

bool finiteBox(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           std::fabs(r.x) < kMaxCoordinate && std::fabs(r.y) < kMaxCoordinate;
}

// Flooring keeps the bins around zero the same size: with size 1, -0.5 falls in bin -1 and 0.5 in
// bin 0. The clamp keeps the cast in range, since 1e8 over a bin size of 1e-4 would be 1e12. Boxes
// and queries clamp alike, so far-off ones still meet in the edge bins.
std::int32_t binCoordinate(float v, float size) {
    double k = std::floor(static_cast<double>(v) / size);
    return static_cast<std::int32_t>(std::clamp(k, -1.0e9, 1.0e9));
}

std::uint64_t packKey(std::int32_t x, std::int32_t y) {
    // y goes through uint32 first, or a negative one would sign-extend over x: (1, -1) packs to
    // 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}
}  // namespace

std::uint64_t DrawSpatialIndex::keyOf(float x, float y) const {
    return packKey(binCoordinate(x, binSize_), binCoordinate(y, binSize_));
}

void DrawSpatialIndex::pushTo(std::vector<WorldDrawable*>& list, Kind kind, WorldDrawable* d) {
    // The top two bits hold the kind and the low 30 the position in the list, so a removal needs
    // no search.
    d->spatialSlot_ = kind | static_cast<std::uint32_t>(list.size());
    list.push_back(d);
}

void DrawSpatialIndex::swapRemove(std::vector<WorldDrawable*>& list, Kind kind, std::uint32_t index) {
    if (index >= list.size()) return;
    list[index] = list.back();
    // The last drawable moved into the gap, so its slot must follow. When the removed one was
    // itself last, this rewrites its own slot, which unplace resets afterwards.
    list[index]->spatialSlot_ = kind | index;
    list.pop_back();
}

void DrawSpatialIndex::add(WorldDrawable* d) {
    ++count_;
    d->spatialSlot_ = kNone;
    // Without bins there is nothing to file: the next rebuild finds the drawable through the
    // DrawOrderIndex.
    if (built_) pushTo(pending_, kPending, d);
}

void DrawSpatialIndex::unplace(WorldDrawable* d) {
    std::uint32_t index = d->spatialSlot_ & kIndexMask;
    switch (d->spatialSlot_ & kKindMask) {
        case kBinned:
            if (index < bins_.size()) {
                auto& bin = bins_[index];
                // For a binned drawable the index names the bin, not the place inside it, hence
                // the search. An emptied bin stays in bins_, because other slots and binOfKey_
                // refer to bins by index.
                auto at = std::find(bin.begin(), bin.end(), d);
                if (at != bin.end()) *at = bin.back(), bin.pop_back();
            }
            break;
        case kPending:
            swapRemove(pending_, kPending, index);
            break;
        case kLoose:
            swapRemove(loose_, kLoose, index);
            break;
        default:
            break;
    }
    d->spatialSlot_ = kNone;
}

void DrawSpatialIndex::remove(WorldDrawable* d) {
    unplace(d);
    if (count_ > 0) --count_;
}

void DrawSpatialIndex::changed(WorldDrawable* d) {
    ++changesSinceQuery_;
    if (!built_ || (d->spatialSlot_ & kKindMask) == kPending) return;
    unplace(d);
    pushTo(pending_, kPending, d);
    // With 1000 drawables the 251st pending one drops the bins; from there changes cost only a
    // counter until the next rebuild.
    if (pending_.size() > count_ / 4 && count_ >= kMinIndexed) drop();
}

// The drawable must not be in a bin or the loose list already, since its slot is simply
// overwritten. A binned one has to reach changed() when its box moves, or queries will look for it
// in the wrong place.
void DrawSpatialIndex::place(WorldDrawable* d) {
    Rect box;
    bool binnable = !d->drawMovesFreely() && d->drawBounds(box) && finiteBox(box) &&
                    box.width <= kLooseBins * binSize_ && box.height <= kLooseBins * binSize_;
    if (!binnable) {
        pushTo(loose_, kLoose, d);
        return;
    }
    Vector2 c = box.center();
    std::uint64_t key = keyOf(c.x, c.y);
    // The index offered is the one the new bin gets just below, and binKeys_ grows in step so that
    // gather can go from a bin back to its key.
    auto [at, fresh] = binOfKey_.try_emplace(key, static_cast<std::uint32_t>(bins_.size()));
    if (fresh) {
        bins_.emplace_back();
        binKeys_.push_back(key);
    }
    auto& bin = bins_[at->second];
    d->drawTrackMoves(true);
    d->spatialSlot_ = kBinned | at->second;
    bin.push_back(d);
    // These maxima and the extent only grow until the next drop, so after removals they may be
    // larger than needed but never too small.
    maxHalfW_ = std::max(maxHalfW_, box.width / 2);
    maxHalfH_ = std::max(maxHalfH_, box.height / 2);
    extent_ = hasExtent_
                  ? Rect::minMax({std::min(extent_.xMin(), box.xMin()), std::min(extent_.yMin(), box.yMin())},
                                 {std::max(extent_.xMax(), box.xMax()), std::max(extent_.yMax(), box.yMax())})
                  : box;
    hasExtent_ = true;
}

void DrawSpatialIndex::drop() {
    // Slots are reset before the lists go, or a later unplace would act on a stale index. This
    // reads every listed drawable, so a drawable must be removed before it is destroyed.
    for (auto& bin : bins_)
        for (WorldDrawable* d : bin) d->spatialSlot_ = kNone;
    for (WorldDrawable* d : pending_) d->spatialSlot_ = kNone;
    for (WorldDrawable* d : loose_) d->spatialSlot_ = kNone;
    bins_.clear();
    binKeys_.clear();
    binOfKey_.clear();
    pending_.clear();
    loose_.clear();
    maxHalfW_ = maxHalfH_ = 0;
    hasExtent_ = false;
    built_ = false;
}

void DrawSpatialIndex::clear() {
    drop();
    count_ = builtCount_ = changesSinceQuery_ = 0;
}

void DrawSpatialIndex::rebuild(DrawOrderIndex& all) {
    drop();
    // The bin size follows the drawables' typical size, so a bin holds a few dozen whatever the units.
    double sum = 0;
    std::size_t sized = 0;
    Rect box;
    all.forEach([&](WorldDrawable* d) {
        if (!d->drawMovesFreely() && d->drawBounds(box) && finiteBox(box))
            sum += std::max(box.width, box.height), ++sized;
    });
    float typical = sized ? static_cast<float>(sum / static_cast<double>(sized)) : 1.0f;
    // An average larger side of 0.5 gives bins of 4, and boxes over 16 wide or high go to the
    // loose list. The lower clamp keeps the size above zero when every box is a point.
    binSize_ = std::clamp(typical * kTypicalPerBin, 1.0e-4f, 1.0e6f);
    built_ = true;
    all.forEach([&](WorldDrawable* d) { place(d); });
    builtCount_ = count_;
}

void DrawSpatialIndex::gather(const Rect& area, std::vector<WorldDrawable*>& out) const {
    std::int32_t x0 = binCoordinate(area.xMin(), binSize_), x1 = binCoordinate(area.xMax(), binSize_);
    std::int32_t y0 = binCoordinate(area.yMin(), binSize_), y1 = binCoordinate(area.yMax(), binSize_);
    // The leading 1.0 makes the sum and product double, as two spans near 2e9 would overflow
    // integers. An area over bins 2 to 4 by 0 to 1 spans 6.
    double span = (1.0 + x1 - x0) * (1.0 + y1 - y0);
    auto take = [&](std::uint32_t bin) { out.insert(out.end(), bins_[bin].begin(), bins_[bin].end()); };
    if (span > static_cast<double>(bins_.size())) {  // fewer bins than the area covers: test each bin
        for (std::uint32_t i = 0; i < bins_.size(); ++i) {
            auto kx = static_cast<std::int32_t>(binKeys_[i] >> 32),
                 ky = static_cast<std::int32_t>(binKeys_[i]);
            if (kx >= x0 && kx <= x1 && ky >= y0 && ky <= y1) take(i);
        }
        return;
    }
    for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t x = x0; x <= x1; ++x) {
            if (auto at = binOfKey_.find(packKey(x, y)); at != binOfKey_.end()) take(at->second);
        }
}

bool DrawSpatialIndex::query(const Rect& view, std::vector<WorldDrawable*>& out, DrawOrderIndex& all) {
    std::size_t changes = changesSinceQuery_;
    // Reset before the early returns, so the count always covers the time since the previous
    // query, whatever that one answered.
    changesSinceQuery_ = 0;
    if (count_ < kMinIndexed || !finiteBox(view)) return false;
    if (!built_ || count_ > 4 * builtCount_ || pending_.size() > count_ / 2) {
        if (changes > count_ / 4) return false;  // still moving: rebuild once it settles
        rebuild(all);
    }
    for (WorldDrawable* d : pending_) place(d);
    // Clearing is enough, since place has just given each of them a new slot.
    pending_.clear();
    if (!hasExtent_) return false;
    // A view over most of the drawables gains nothing from the bins.
    float ix = std::min(view.xMax(), extent_.xMax()) - std::max(view.xMin(), extent_.xMin());
    float iy = std::min(view.yMax(), extent_.yMax()) - std::max(view.yMin(), extent_.yMin());
    double seen = ix > 0 && iy > 0 ? static_cast<double>(ix) * iy : 0.0;
    if (seen > 0.4 * static_cast<double>(extent_.width) * extent_.height) return false;
    // Bins go by box centre: for a view from 0 to 10 and a largest half width of 3, the search
    // runs from -3 to 13 and finds a box from -5 to 1 by its centre at -2. Every return of false
    // comes before this point, so out is then untouched.
    Rect area{view.x - maxHalfW_, view.y - maxHalfH_, view.width + 2 * maxHalfW_,
              view.height + 2 * maxHalfH_};
    gather(area, out);
    out.insert(out.end(), loose_.begin(), loose_.end());
    return true;
}

}  // namespace engine
