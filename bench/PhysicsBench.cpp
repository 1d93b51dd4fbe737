// Circle queries among 65,536 cell colliders (a 256 x 256 grid, 0.1 apart): the grid index against
// a scan of every collider. The grid should win by well over 50x at both radii.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

constexpr int kSide = 256;
constexpr float kSpacing = 0.1f;

// Box centres run from 0 to 25.5 on both axes, and each box is as wide as the spacing, so
// neighbours touch without gaps. The engine member comes first because the constructor body
// creates objects in it.
struct CellGrid {
    engine::Engine engine;
    std::vector<engine::Vector2> probes;
    CellGrid() {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                auto* go = engine::GameObject::create("cell");
                go->transform()->setPosition({x * kSpacing, y * kSpacing, 0});
                go->addComponent<engine::BoxCollider2D>()->setSize({kSpacing, kSpacing});
            }
        // The fixed seed gives both variants the same 1024 query points, so their times can be
        // compared.
        std::mt19937 rng(42);
        std::uniform_real_distribution<float> pos(0, kSide * kSpacing);
        for (int i = 0; i < 1024; ++i) probes.push_back({pos(rng), pos(rng)});
        engine::PhysicsWorld2D::current().overlapPoint({0, 0});  // builds the index
    }
};

CellGrid& grid() {
    static auto* g = new CellGrid;  // shared by the benchmarks; built once
    return *g;
}

template <bool Linear>
void BM_OverlapCircleAll(benchmark::State& state) {
    // Must come before current(): the first call creates the engine whose world is queried, and
    // does so outside the timed loop.
    CellGrid& g = grid();
    auto& world = engine::PhysicsWorld2D::current();
    // Benchmark arguments are integers, so the radius is passed in hundredths: 11 means 0.11 and
    // 61 means 0.61.
    float radius = static_cast<float>(state.range(0)) / 100.0f;
    std::size_t i = 0, found = 0;
    for (auto _ : state) {
        // The index wraps, so after 1024 queries the same points are used again.
        engine::Vector2 p = g.probes[i++ % g.probes.size()];
        auto hits = Linear ? world.overlapCircleAllLinear(p, radius) : world.overlapCircleAll(p, radius);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits_per_query"] =
        benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_OverlapCircleAll<false>)->Name("BM_OverlapCircleAll_Grid/r_hundredths")->Arg(11)->Arg(61);
BENCHMARK(BM_OverlapCircleAll<true>)->Name("BM_OverlapCircleAll_Linear/r_hundredths")->Arg(11)->Arg(61);
