/*
 * Colliders are filed in a hash grid by the cells their bounding boxes cover, and those too large
 * for it go to a separate list. Changes are only queued; each query runs flush() first, so many
 * moves between queries cost one re-index. Queries then gather candidates from the grid or the
 * whole list, filter by layer and run the exact shape test. Several results are sorted by instance
 * id, so the grid's internal order does not show.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {
// The last answer of current(): object creation asks for the module once per component, and the
// engine's type-keyed lookup is the dearer part of that. Cleared when the module dies.
thread_local struct {
    // Compared by address with the running engine, so a change of engine on this thread leads to a
    // fresh lookup.
    Engine* engine = nullptr;
    PhysicsWorld2D* module = nullptr;
} t_current;
}  // namespace

namespace {
constexpr double kCellLimit = 1 << 30;  // cell coordinates are clamped so far-away shapes stay representable

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}
}  // namespace

PhysicsWorld2D::~PhysicsWorld2D() {
    if (t_current.module == this) t_current = {};
    // Colliders may outlive the world; clearing owner_ stops their later disable or destructor
    // from calling into it.
    for (Collider2D* c : colliders_)
        if (c) c->owner_ = nullptr;
}

PhysicsWorld2D& PhysicsWorld2D::current() {
    Engine& engine = Engine::current();
    if (t_current.engine == &engine && t_current.module) return *t_current.module;
    PhysicsWorld2D& module = engine.get<PhysicsWorld2D>();
    t_current = {&engine, &module};
    return module;
}

void PhysicsWorld2D::setCellSize(float size) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!(size > 0) || !std::isfinite(size)) {
        Log::warning("physics: cell size {} refused (must be a positive number)", size);
        return;
    }
    cellSize_ = size;
    cells_.clear();
    oversize_.clear();
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        // The old range must go: if the new cell numbers happened to match it, reindex() would
        // take its shortcut and leave the collider out of the emptied grid.
        c->cellX0_ = 0, c->cellX1_ = -1, c->cellY0_ = 0, c->cellY1_ = -1;
        c->oversize_ = false;
        queueReindex(c);
    }
}

std::uint64_t PhysicsWorld2D::key(int x, int y) {
    // Passing through uint32 stops a negative y from spreading its sign bits over x: key(1, -1) is
    // 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

bool PhysicsWorld2D::CellRange::fits16() const {
    auto fits = [](int v) {
        return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
    };
    return fits(x0) && fits(y0) && fits(x1) && fits(y1);
}

PhysicsWorld2D::CellRange PhysicsWorld2D::cellsOf(const Rect& area) const {
    if (!finite(area)) return {};
    // floor keeps negative coordinates in their own cells: with cell size 1, -0.5 goes to cell -1,
    // where truncation would give 0. The upper edge's cell is included, so a box from 0 to 2
    // covers cells 0, 1 and 2.
    auto cell = [this](float v) {
        return static_cast<int>(
            std::clamp(std::floor(static_cast<double>(v) / cellSize_), -kCellLimit, kCellLimit));
    };
    return {cell(area.xMin()), cell(area.yMin()), cell(area.xMax()), cell(area.yMax())};
}

void PhysicsWorld2D::add(Collider2D* c) {
    if (c->owner_) return;
    c->owner_ = this;
    // The slot must equal the position in colliders_, because the queue refers to colliders by
    // slot.
    c->slot_ = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(c);
    c->shapeDirty_ = true;
    queueReindex(c);
}

void PhysicsWorld2D::remove(Collider2D* c) {
    if (c->owner_ != this) return;
    unindex(c);
    if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
        // The entry is blanked rather than erased so that the other slots, including those waiting
        // in queue_, keep their meaning. A slot still queued for this collider then finds null and
        // is skipped.
        colliders_[c->slot_] = nullptr;
        ++holes_;
    }
    c->owner_ = nullptr;
    c->queued_ = false;
}

void PhysicsWorld2D::queueReindex(Collider2D* c) {
    if (c->owner_ != this || c->queued_) return;
    c->queued_ = true;
    queue_.push_back(c->slot_);
}

void PhysicsWorld2D::unindex(Collider2D* c) {
    if (c->oversize_) {
        std::erase(oversize_, c);
        c->oversize_ = false;
    }
    // The stored range must be exactly the cells the collider was filed under, or stale pointers
    // would stay behind. An empty range, such as 0 to -1, makes the loops do nothing.
    for (int x = c->cellX0_; x <= c->cellX1_; ++x)
        for (int y = c->cellY0_; y <= c->cellY1_; ++y) {
            auto it = cells_.find(key(x, y));
            if (it == cells_.end()) continue;
            auto& list = it->second;
            auto pos = std::find(list.begin(), list.end(), c);
            if (pos != list.end()) {
                *pos = list.back();
                // Order within a cell does not matter, so the last entry fills the gap instead of
                // shifting the rest.
                list.pop_back();
            }
            if (list.empty()) cells_.erase(it);
        }
    c->cellX0_ = 0, c->cellX1_ = -1, c->cellY0_ = 0, c->cellY1_ = -1;
}

void PhysicsWorld2D::reindex(Collider2D* c) {
    c->ensureShape();
    Rect b = c->shapeBounds();
    CellRange r = cellsOf(b);
    if (r.empty() && !finite(b))
        Log::warning("physics: collider on '{}' has a non-finite shape; not indexed", c->name());
    bool big = r.count() > kMaxCellsPerCollider || !r.fits16();
    // Small moves usually end here without touching the grid. Oversize colliders are excluded
    // because they have no stored range to compare.
    if (!big && !c->oversize_ && r.x0 == c->cellX0_ && r.x1 == c->cellX1_ && r.y0 == c->cellY0_ &&
        r.y1 == c->cellY1_)
        return;  // still in the same cells
    unindex(c);
    if (big) {
        oversize_.push_back(c);
        c->oversize_ = true;
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) cells_[key(x, y)].push_back(c);
    // Narrowing loses nothing, since ranges that do not fit 16 bits went to the oversize list
    // above.
    c->cellX0_ = static_cast<std::int16_t>(r.x0), c->cellX1_ = static_cast<std::int16_t>(r.x1);
    c->cellY0_ = static_cast<std::int16_t>(r.y0), c->cellY1_ = static_cast<std::int16_t>(r.y1);
}

void PhysicsWorld2D::flush() {
    for (std::uint32_t slot : queue_) {
        Collider2D* c = slot < colliders_.size() ? colliders_[slot] : nullptr;
        if (!c || !c->queued_) continue;
        c->queued_ = false;
        reindex(c);
    }
    queue_.clear();
    // Compacting renumbers slots, so it must follow the clearing of the queue. Waiting until half
    // the entries are holes spreads the cost: with 10 entries it runs at 5 holes.
    if (holes_ > 0 && holes_ * 2 >= colliders_.size()) compact();
}

void PhysicsWorld2D::compact() {
    std::uint32_t w = 0;
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->slot_ = w;
        // The write position never passes the read position, so no unread entry is overwritten.
        colliders_[w++] = c;
    }
    colliders_.resize(w);
    holes_ = 0;
}

template <typename F>
void PhysicsWorld2D::forCandidates(const Rect& area, F&& f) {
    flush();
    if (!finite(area) && !(std::isinf(area.width) || std::isinf(area.height))) return;  // NaN: nothing
    CellRange r = cellsOf(area);
    // A query covering 400 cells in a world of 100 colliders goes through the list instead.
    // Infinite areas take this path too, having no usable cell range.
    bool linear = !finite(area) || r.count() > static_cast<long long>(colliders_.size());
    if (linear) {  // looking at every collider is cheaper than walking that many cells
        for (Collider2D* c : colliders_)
            if (c) f(c);
        return;
    }
    for (int x = r.x0; x <= r.x1; ++x)
        for (int y = r.y0; y <= r.y1; ++y) {
            auto it = cells_.find(key(x, y));
            if (it == cells_.end()) continue;
            // For a collider in columns 2 to 4 and a query over 3 to 6, only column max(2, 3) = 3
            // reports it; rows work the same way.
            for (Collider2D* c : it->second) {
                // A collider in several cells is visited from the first of them the query covers.
                if (x != std::max<int>(c->cellX0_, r.x0) || y != std::max<int>(c->cellY0_, r.y0)) continue;
                f(c);
            }
        }
    // Oversize colliders are in no cell, so every grid query has to offer them separately.
    for (Collider2D* c : oversize_) f(c);
}

void PhysicsWorld2D::sortByCreation(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->instanceId() < b->instanceId(); });
}

std::vector<Collider2D*> PhysicsWorld2D::overlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    // The zero-size area selects a single cell. The shape can be tested directly because flush()
    // has already refreshed it.
    forCandidates({point.x, point.y, 0, 0}, [&](Collider2D* c) {
        if (LayerMask::contains(layerMask, c->layer()) && c->shapeContains(point)) out.push_back(c);
    });
    sortByCreation(out);
    return out;
}

Collider2D* PhysicsWorld2D::overlapPoint(Vector2 point, int layerMask) {
    // All matches are collected and sorted first, so the answer is the earliest created one, not
    // the first found.
    auto all = overlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld2D::overlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    // Refuses NaN as well as negative radii; a radius of 0 is allowed.
    if (!(radius >= 0)) {
        Log::warning("physics: circle query with radius {} answers nothing", radius);
        return out;
    }
    forCandidates({center.x - radius, center.y - radius, 2 * radius, 2 * radius}, [&](Collider2D* c) {
        if (LayerMask::contains(layerMask, c->layer()) && c->shapeOverlapsCircle(center, radius))
            out.push_back(c);
    });
    sortByCreation(out);
    return out;
}

Collider2D* PhysicsWorld2D::overlapCircle(Vector2 center, float radius, int layerMask) {
    auto all = overlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

// Applies the same filter, test and order as overlapCircleAll() without using the grid, and
// returns empty for a bad radius without a warning.
std::vector<Collider2D*> PhysicsWorld2D::overlapCircleAllLinear(Vector2 center, float radius, int layerMask) {
    flush();
    std::vector<Collider2D*> out;
    if (!(radius >= 0)) return out;
    for (Collider2D* c : colliders_)
        if (c && LayerMask::contains(layerMask, c->layer()) && c->shapeOverlapsCircle(center, radius))
            out.push_back(c);
    sortByCreation(out);
    return out;
}

RaycastHit2D PhysicsWorld2D::raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    float len = direction.magnitude();
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(len) || std::isnan(distance)) {
        Log::warning("physics: ray cast with a non-finite origin or direction answers nothing");
        return hit;
    }
    // Without a usable direction or length the cast becomes a point test at the origin, which also
    // avoids dividing by a near-zero length.
    if (len < 1e-12f || distance <= 0) {
        if (Collider2D* c = overlapPoint(origin, layerMask)) hit = {c, origin, 0};
        return hit;
    }
    Vector2 dir = direction / len;
    // An infinite distance is replaced by 0 here, because infinity times a zero component would
    // give NaN.
    Vector2 end = origin + dir * (std::isfinite(distance) ? distance : 0);
    // A finite ray searches the box around its segment. An infinite one passes an infinite size,
    // which makes forCandidates() visit every collider.
    Rect area = std::isfinite(distance) ? Rect::minMax({std::min(origin.x, end.x), std::min(origin.y, end.y)},
                                                       {std::max(origin.x, end.x), std::max(origin.y, end.y)})
                                        : Rect{0, 0, std::numeric_limits<float>::infinity(),
                                               std::numeric_limits<float>::infinity()};
    float best = std::numeric_limits<float>::infinity();
    forCandidates(area, [&](Collider2D* c) {
        float t = 0;
        if (!LayerMask::contains(layerMask, c->layer()) || !c->shapeRaycast(origin, dir, distance, t)) return;
        // Equal distances go to the lower instance id, so the result does not depend on visiting
        // order. best starts at infinity, so the first finite hit sets hit.collider before a tie
        // can read it.
        if (t < best || (t == best && c->instanceId() < hit.collider->instanceId())) {
            best = t;
            hit = {c, origin + dir * t, t};
        }
    });
    return hit;
}

}  // namespace engine
