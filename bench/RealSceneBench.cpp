// The coloring scene as players run it, each figure beside its floor measured in the same run:
// open (home → grid ready, palette included) and its memory, a frame at four views on two screens,
// the idle frame and the save. Pictures are real files of side n written to a temp data folder.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "bench/support/BenchPicture.h"
#include "bench/support/ColoringRig.h"
#include "bench/support/FloorProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldView.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/picture/PixelGrid.h"
#include "game/storage/GameManager.h"
#include "game/storage/ProgressFiles.h"

namespace {

using bench::ColoringRig;
using bench::millisSince;
using bench::nowNanos;

constexpr double kDt = 1.0 / 60;

// Bytes the process holds from the heap (small blocks and mapped large ones).
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The n² cells the grid needs, made straight from the template under one root, after the PNG decode
// and the palette: the least an open can do.
double openFloorSeconds(int n, double* bytesPerCell) {
    const auto png = bench::picturePng(n);
    auto engine = std::make_unique<engine::Engine>();
    auto* root = engine::GameObject::create("picture");
    const std::size_t before = heapInUse();
    const std::int64_t start = nowNanos();
    engine::Texture2D texture;
    texture.loadImage(png);
    auto grid = hueworks::PixelGrid::fromTexturePixels(texture.getPixels32(), n, n);
    for (int i = 0; i < n * n; ++i) {
        engine::GameObject* cell = hueworks::Pixel::buildTemplate(root->transform());
        cell->transform()->setLocalPosition(hueworks::PixelGrid::cellPosition(i, n, n));
    }
    const double seconds = millisSince(start) / 1000;
    *bytesPerCell = static_cast<double>(heapInUse() - before) / (n * n);
    benchmark::DoNotOptimize(grid.listColor.data());
    return seconds;
}

void BM_RealOpen(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ColoringRig rig(540, 960);
    if (!rig.ok()) return state.SkipWithError("no coloring scene");
    // Bytes per cell: the slope between a 32² scene and this one, so the scene's fixed share drops out.
    const double home = static_cast<double>(heapInUse());
    rig.open(32);
    const double small = static_cast<double>(heapInUse());
    rig.goHome();
    double bytes = 0, floorSeconds = 0, floorBytes = 0;
    for (auto _ : state) {
        const double seconds = rig.open(n);
        if (seconds < 0) return state.SkipWithError("the picture did not open");
        state.SetIterationTime(seconds);
        bytes = static_cast<double>(heapInUse());
        rig.goHome();
        floorSeconds += openFloorSeconds(n, &floorBytes);
    }
    const double floorMs = floorSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorMs;
    state.counters["scene_MB"] = (bytes - home) / 1e6;
    if (n > 32) state.counters["B_per_cell"] = (bytes - small) / (n * n - 32 * 32);
    state.counters["floor_B_per_cell"] = floorBytes;
}
BENCHMARK(BM_RealOpen)
    ->Arg(32)
    ->Arg(128)
    ->Arg(256)
    ->Arg(512)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The view a frame is measured at.
enum View { WholeBoard = 0, OpeningView = 1, Across40 = 2, Across20 = 3 };

void frameView(ColoringRig& rig, int view) {
    switch (view) {
        case WholeBoard:
            rig.showWholeBoard();
            break;
        case OpeningView:
            break;  // as the scene opened it
        case Across40:
            rig.showCellsAcross(40);
            break;
        default:
            rig.showCellsAcross(20);
            break;
    }
}

// Each cell's colour as the board shows it: painted cells their colour, the others their tint under the veil.
std::vector<engine::Color32> boardTexels(hueworks::Player& p) {
    const int w = p.importer->grid().width, h = p.importer->grid().height;
    std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * h);
    // The veil: the picture's preview (a grey per cell), or a plain one.
    const engine::SpriteRenderer* preview =
        p.veilPreview && p.veilPreview->sprite() ? p.veilPreview.get() : nullptr;
    const engine::SpriteRenderer* veil = preview ? preview : p.bg_zoom.get();
    const bool shown = veil && veil->isActiveAndEnabled() && veil->sprite();
    const float alpha = shown ? std::clamp(veil->color.a, 0.f, 1.f) : 0.f;
    for (int i = 0; i < w * h; ++i) {
        hueworks::Pixel* cell = p.cellAt(i);
        engine::Color c = cell->spriteRenderer->color;
        const int texel = hueworks::PixelGrid::enginePixelOf(i, w, h);
        engine::Color over = shown ? veil->color.withAlpha(1) : engine::Color::white();
        if (preview) over = over * engine::Color::fromBytes(preview->sprite()->texture->getPixels32()[texel]);
        if (!cell->isColored()) c = engine::Color::lerp(c, over.withAlpha(1), alpha);
        texels[static_cast<std::size_t>(h - 1 - texel / w) * w + texel % w] = c.withAlpha(1).toBytes();
    }
    return texels;
}

engine::Rect boardBox(hueworks::Player& p) {
    const int last = p.pictureObj->transform()->childCount() - 1;
    engine::Vector3 a = p.cellAt(0)->transform()->position(), b = p.cellAt(last)->transform()->position();
    return engine::Rect::minMax({std::min(a.x, b.x) - 0.05f, std::min(a.y, b.y) - 0.05f},
                                {std::max(a.x, b.x) + 0.05f, std::max(a.y, b.y) + 0.05f});
}

void BM_RealFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0)), view = static_cast<int>(state.range(1));
    const int w = static_cast<int>(state.range(2)), h = w * 16 / 9;
    ColoringRig rig(w, h);
    if (!rig.ok() || rig.open(n) < 0) return state.SkipWithError("the picture did not open");
    rig.paintEvery(3);
    frameView(rig, view);
    auto& render = rig.engine().get<engine::RenderModule>();
    for (int i = 0; i < 3; ++i) {  // the first frames upload textures and glyphs
        rig.engine().step(kDt);
        render.render();
    }
    engine::DrawList list, world;
    double logic = 0, build = 0, draw = 0, board = 0, floor = 0;
    hueworks::Player& p = *rig.player();
    render.buildWorldFrame(world);
    const engine::Color panArea = p.bg_map ? p.bg_map->color : engine::Color::white();
    bench::FloorProbe probe(rig.sdlRenderer(), rig.sdl().fonts(), p.importer->grid().width,
                            p.importer->grid().height, boardTexels(p), boardBox(p));
    probe.setView(engine::WorldView::of(*rig.camera()), rig.camera()->pixelRect(), panArea, world);
    for (auto _ : state) {
        std::int64_t t0 = nowNanos();
        rig.engine().step(kDt);
        std::int64_t t1 = nowNanos();
        render.buildFrame(list);
        std::int64_t t2 = nowNanos();
        render.renderer().draw(list);
        std::int64_t t3 = nowNanos();
        render.buildWorldFrame(world);
        render.renderer().draw(world);
        std::int64_t t4 = nowNanos();
        probe.draw();
        std::int64_t t5 = nowNanos();
        state.SetIterationTime(static_cast<double>(t3 - t0) / 1e9);
        logic += static_cast<double>(t1 - t0), build += static_cast<double>(t2 - t1);
        draw += static_cast<double>(t3 - t2), board += static_cast<double>(t4 - t3),
            floor += static_cast<double>(t5 - t4);
    }
    const double k = 1e6 * static_cast<double>(state.iterations());
    state.counters["logic_ms"] = logic / k;
    state.counters["list_ms"] = build / k;
    state.counters["draw_ms"] = draw / k;
    state.counters["board_ms"] = board / k;
    state.counters["floor_ms"] = floor / k;
    state.counters["ratio"] = floor > 0 ? board / floor : 0;
    state.counters["items"] = static_cast<double>(world.size());
    state.counters["cell_px"] = 0.1 * rig.camera()->pixelsPerUnitX();
}
// n, view (whole board, opening view, 40 and 20 cells across), screen width (height: 16:9).
BENCHMARK(BM_RealFrame)
    ->ArgsProduct({{32, 128, 256, 512}, {WholeBoard, OpeningView, Across40, Across20}, {540, 1080}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

// The scene's logic with the picture idle a second after a third of it was painted (the painted
// cells' 5-second collider timers still pending); the floor is the engine's own frame over an empty scene.
void BM_RealIdle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ColoringRig rig(540, 960);
    if (!rig.ok() || rig.open(n) < 0) return state.SkipWithError("the picture did not open");
    rig.paintEvery(3);
    for (int i = 0; i < 60; ++i) rig.engine().step(kDt);
    double floor = 0;
    {
        engine::Engine bare;
        bare.scenes().registerScene("Empty", 0, [](engine::Scene&) {});
        bare.scenes().loadSceneNow("Empty");
        const std::int64_t t0 = nowNanos();
        for (int i = 0; i < 1000; ++i) bare.step(kDt);
        floor = millisSince(t0) * 1000 / 1000;  // µs per frame
    }
    for (auto _ : state) rig.engine().step(kDt);
    state.counters["floor_us"] = floor;
}
// 200 frames stay inside the timers' 5 seconds.
BENCHMARK(BM_RealIdle)->Arg(32)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond)->Iterations(200);

// saveProgress on a half-painted picture; the floor encodes the same progress image and writes
// both files (atomically, as every file is written).
void BM_RealSave(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ColoringRig rig(540, 960);
    if (!rig.ok() || rig.open(n) < 0) return state.SkipWithError("the picture did not open");
    rig.paintEvery(2);
    hueworks::Player& p = *rig.player();
    auto image = p.createTexture();
    const std::string order = hueworks::ProgressFiles::formatColoringOrder(p.listOrderColoring());
    const std::string folder = hueworks::GameManager::instance->pathFolderColoredData;
    double floor = 0;
    // Something new every other save: the board skips a state it has written already.
    int saves = 0;
    for (auto _ : state) {
        if (++saves % 2) p.board->markChanged();
        p.saveProgress();
        state.PauseTiming();
        const std::int64_t t0 = nowNanos();
        auto png = image->encodeToPNG();
        engine::FileSystem::writeAllText(folder + "floor-order", order);
        engine::FileSystem::writeAllBytes(folder + "floor.png", png);
        floor += millisSince(t0);
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floor / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RealSave)->Arg(32)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
