#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "bench/support/BenchPicture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Scene.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/storage/GameManager.h"

namespace {

using bench::picturePng;

// The coloring scene's data objects over a picture of side n, built but not yet imported.
struct Scene {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    hueworks::Importer* importer = nullptr;
    hueworks::Player* player = nullptr;

    explicit Scene(int n) {
        engine->scenes().registerScene("GameScene", 2, [&](engine::Scene&) {
            engine::GameObject::create("GameManager")->addComponent<hueworks::GameManager>();
            auto* root =
                engine::GameObject::create("picture", engine::GameObject::create("Game")->transform());
            player = engine::GameObject::create("Player")->addComponent<hueworks::Player>();
            importer = engine::GameObject::create("Importer")->addComponent<hueworks::Importer>();
            player->importer = importer;
            player->pictureObj = root;
            importer->player = player;
            importer->picture = root;
        });
        engine->scenes().loadSceneNow("GameScene");
        hueworks::GameManager::instance->setCurrentPicture("Bench", "1_1");
        importer->sourceTexture = std::make_shared<engine::Texture2D>();
        importer->sourceTexture->loadImage(picturePng(n));
    }
};

std::size_t heapInUse() {
    return mallinfo2().uordblks;
}

}  // namespace

// PNG decode to a ready grid: palette, counts and one cell object (collider, sprite, number) per pixel.
static void BM_ImportGrid(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto png = picturePng(n);
    double bytesPerCell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>(n);
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        scene->importer->sourceTexture->loadImage(png);
        scene->importer->getPixel();
        state.PauseTiming();
        bytesPerCell = static_cast<double>(heapInUse() - before) / (n * n);
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = bytesPerCell;
}
BENCHMARK(BM_ImportGrid)->Arg(32)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(8);

// One frame of the scene's logic with the picture idle (restore finished, nothing touched).
static void BM_IdleFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    scene.importer->getPixel();
    // Past the cells' 5-second collider timers: the steady state of a picture being looked at.
    for (int i = 0; i < 400; ++i) scene.engine->step(1.0 / 60);
    for (auto _ : state) scene.engine->step(1.0 / 60);
}
BENCHMARK(BM_IdleFrame)->Arg(32)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

// saveProgress: the coloring order file and the progress image of a half-painted picture.
static void BM_SaveProgress(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Scene scene(n);
    scene.importer->getPixel();
    scene.engine->step(1.0 / 60);
    for (int k = 0; k < scene.player->colourableCount(); k += 2) {
        const int index = scene.player->listPixelColor()[k];
        scene.player->board->paint(*scene.player->cellAt(index));
    }
    // Something new every other save: the board skips a state it has written already.
    int saves = 0;
    for (auto _ : state) {
        if (++saves % 2) scene.player->board->markChanged();
        scene.player->saveProgress();
    }
}
BENCHMARK(BM_SaveProgress)->Arg(32)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// Recolouring the grid for a newly selected palette colour.
static void BM_ChangeSelectedPixelColor(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    scene.importer->getPixel();
    scene.engine->step(1.0 / 60);
    int colour = 1;
    for (auto _ : state) {
        scene.player->board->select(colour);
        scene.player->changeSelectedPixelColor();
        colour = colour % 20 + 1;
    }
}
BENCHMARK(BM_ChangeSelectedPixelColor)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond);

// The cell template alone, made n·n times under one root: the engine's share of the import.
static void BM_CellTemplateOnly(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    double bytesPerCell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto* root = engine::GameObject::create("picture");
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < n * n; ++i) hueworks::Pixel::buildTemplate(root->transform());
        state.PauseTiming();
        bytesPerCell = static_cast<double>(heapInUse() - before) / (n * n);
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = bytesPerCell;
}
BENCHMARK(BM_CellTemplateOnly)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(3);

// The import's object loop alone through the prefab registry (no PNG, no palette).
static void BM_InstantiateCells(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        auto* root = engine::GameObject::create("picture");
        engine->prefabs().add("Prefabs/Pixel",
                              [](engine::Transform* p) { return hueworks::Pixel::buildTemplate(p); });
        state.ResumeTiming();
        for (int i = 0; i < n * n; ++i)
            engine::instantiate("Prefabs/Pixel", hueworks::PixelGrid::cellPosition(i, n, n),
                                root->transform());
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateCells)->Arg(128)->Unit(benchmark::kMillisecond)->Iterations(5);
