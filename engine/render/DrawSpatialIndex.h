#pragma once
// Where the world drawables are, so a zoomed-in frame visits only those near the view. Each drawable
// sits in one square bin by the centre of its box, and a query widens the view by the largest half
// box seen, so it misses nothing. Drawables that move, resize or arrive wait in a pending list and are
// binned before the next query; very large ones, ones with no box yet and free movers (particles) are
// always candidates. When most of the index changes at once (the whole board moving) the bins are
// dropped and rebuilt once things settle; until then the caller walks everything.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class DrawOrderIndex;
class WorldDrawable;

class DrawSpatialIndex {
public:
    // Below this many drawables a walk of all of them is cheap enough.
    static constexpr std::size_t kMinIndexed = 512;

    void add(WorldDrawable* drawable);
    void remove(WorldDrawable* drawable);
    // The drawable's world box may have changed.
    void changed(WorldDrawable* drawable);
    void clear();
    // Every box may have changed (new font metrics): bin everything again at the next query.
    void invalidate() { drop(); }

    // Appends (unordered) every drawable whose box may touch view; false when a walk of everything is
    // the cheaper answer (few drawables, a view covering most of them, or the bins being rebuilt).
    // all is every registered drawable, for (re)building the bins.
    bool query(const Rect& view, std::vector<WorldDrawable*>& out, DrawOrderIndex& all);

private:
    enum Kind : std::uint32_t { kNone = 0, kBinned = 1u << 30, kPending = 2u << 30, kLoose = 3u << 30 };
    static constexpr std::uint32_t kKindMask = 3u << 30, kIndexMask = ~kKindMask;

    void place(WorldDrawable* d);  // into a bin or the loose list, from a box measured now
    void unplace(WorldDrawable* d);
    void pushTo(std::vector<WorldDrawable*>& list, Kind kind, WorldDrawable* d);
    void swapRemove(std::vector<WorldDrawable*>& list, Kind kind, std::uint32_t index);
    void rebuild(DrawOrderIndex& all);
    void drop();
    void gather(const Rect& area, std::vector<WorldDrawable*>& out) const;
    std::uint64_t keyOf(float x, float y) const;

    std::vector<std::vector<WorldDrawable*>> bins_;
    std::vector<std::uint64_t> binKeys_;
    std::unordered_map<std::uint64_t, std::uint32_t> binOfKey_;
    std::vector<WorldDrawable*> pending_;
    std::vector<WorldDrawable*> loose_;
    float binSize_ = 1;
    float maxHalfW_ = 0, maxHalfH_ = 0;
    Rect extent_;  // around every binned box
    bool hasExtent_ = false;
    bool built_ = false;
    std::size_t count_ = 0;
    std::size_t builtCount_ = 0;
    std::size_t changesSinceQuery_ = 0;
};

}  // namespace engine
