#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

// Plain object creation; the collider/renderer/text variant lives beside the physics benches.
static void BM_CreateObjects(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) engine::GameObject::create("cell");
        state.PauseTiming();
        engine.reset();  // teardown is not part of creation
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateObjects)
    ->Arg(65536)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);  // teardown of 65k roots is slow
