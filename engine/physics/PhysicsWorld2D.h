#pragma once
// The 2D collision index: enabled colliders in a uniform grid of square cells, so a query looks only
// at the colliders in the cells it covers. Colliders that moved are re-indexed lazily, before the next
// query. Every query answers in creation order of the colliders (earliest created first); the
// "first" collider of a point query is the earliest created one that contains the point.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Layers.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class PhysicsWorld2D : public EngineModule {
public:
    static constexpr float kDefaultCellSize = 0.5f;
    // A collider covering more cells than this sits in a short list that every query checks.
    static constexpr long long kMaxCellsPerCollider = 64;

    ~PhysicsWorld2D() override;
    static PhysicsWorld2D& current();

    float cellSize() const { return cellSize_; }
    // Re-indexes everything; non-positive or non-finite sizes are refused with a warning.
    void setCellSize(float size);

    std::vector<Collider2D*> overlapPointAll(Vector2 point, int layerMask = LayerMask::kEverything);
    Collider2D* overlapPoint(Vector2 point, int layerMask = LayerMask::kEverything);
    std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius,
                                              int layerMask = LayerMask::kEverything);
    Collider2D* overlapCircle(Vector2 center, float radius, int layerMask = LayerMask::kEverything);
    // A zero direction answers the first collider containing origin. Otherwise the nearest collider the
    // ray enters within distance (0 when origin is inside one); ties go to the earliest created.
    RaycastHit2D raycast(Vector2 origin, Vector2 direction,
                         float distance = std::numeric_limits<float>::infinity(),
                         int layerMask = LayerMask::kEverything);
    // The same answer as overlapCircleAll by testing every collider (the reference the grid is measured
    // against).
    std::vector<Collider2D*> overlapCircleAllLinear(Vector2 center, float radius,
                                                    int layerMask = LayerMask::kEverything);

    std::size_t colliderCount() const { return colliders_.size() - holes_; }

    // Registration (used by Collider2D).
    void add(Collider2D* collider);
    void remove(Collider2D* collider);
    void queueReindex(Collider2D* collider);

private:
    struct CellRange {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool empty() const { return x1 < x0 || y1 < y0; }
        long long count() const { return empty() ? 0 : (1LL + x1 - x0) * (1LL + y1 - y0); }
        bool fits16() const;  // storable in a collider's 16-bit cell range
    };
    CellRange cellsOf(const Rect& area) const;
    static std::uint64_t key(int x, int y);
    void flush();
    void reindex(Collider2D* c);
    void unindex(Collider2D* c);
    void compact();
    // Calls f once for every enabled collider whose cells touch area (a superset of the overlapping ones).
    template <typename F>
    void forCandidates(const Rect& area, F&& f);
    static void sortByCreation(std::vector<Collider2D*>& list);

    float cellSize_ = kDefaultCellSize;
    std::unordered_map<std::uint64_t, std::vector<Collider2D*>> cells_;
    std::vector<Collider2D*> colliders_;  // registration order; removed ones leave null holes
    std::size_t holes_ = 0;
    std::vector<Collider2D*> oversize_;
    std::vector<std::uint32_t> queue_;  // slots of colliders waiting to be re-indexed
};

}  // namespace engine
