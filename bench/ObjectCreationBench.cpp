// Creating 65,536 cells, each an object with a box collider, a sprite renderer and a text mesh
// (the picture grid's shape), and indexing them. Reports time and heap bytes per object.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"

namespace {

void BM_CreateCellObjects(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int side = 256;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto sprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4));
        // These two calls come before the heap reading, so whatever they set up is not charged to
        // the cells.
        engine::RenderModule::current();
        engine::PhysicsWorld2D::current();
        auto* root = engine::GameObject::create("grid");
        std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::create("12", root->transform());
            // Rows of 256 cells spaced 0.1 apart: i = 300 lands in column 44 of row 1, at (4.4,
            // 0.1). The spacing equals the collider size, so neighbouring boxes meet edge to edge.
            go->transform()->setLocalPosition(
                {static_cast<float>(i % side) * 0.1f, static_cast<float>(i / side) * 0.1f, 0});
            go->addComponent<engine::BoxCollider2D>()->setSize({0.1f, 0.1f});
            auto* renderer = go->addComponent<engine::SpriteRenderer>();
            renderer->setSprite(sprite);
            go->addComponent<engine::TextMesh>()->setText("12");
        }
        engine::PhysicsWorld2D::current().overlapPoint({0, 0});  // the index is part of the cost
        state.PauseTiming();
        // Read while the engine and its cells are still alive, so the difference is what they
        // hold. Resetting the engine first would give that memory back before it was counted.
        bytes += static_cast<double>(mallinfo2().uordblks - before);
        // Destroyed with the clock paused, so teardown is not part of the creation cost.
        engine.reset();
        state.ResumeTiming();
    }
    double objects = static_cast<double>(state.iterations()) * count;
    state.counters["bytes_per_object"] = benchmark::Counter(bytes / objects);
    // The rate flag divides the object count by the measured time and the invert flag turns the
    // result over. Five iterations make 327,680 objects; if they took 0.65536 s, the counter would
    // be 0.000002 s each.
    state.counters["ns_per_object"] = benchmark::Counter(
        objects, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);  // seconds per object
    state.SetItemsProcessed(static_cast<std::int64_t>(objects));
}

}  // namespace

BENCHMARK(BM_CreateCellObjects)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(5);
