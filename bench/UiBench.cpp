/*
 * Times four UI paths: relaying out a grid, routing a press or release, a raycast query, and a
 * repeated request for a drawn shape. Each benchmark creates its own Engine first, because the
 * calls after it go through the current modules, and builds its content before the state loop, so
 * set-up is not timed. The layout case drives the UI module directly with flushLayouts, while the
 * routing case runs whole engine steps to get queued input processed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiModule.h"

using namespace engine;

// One full layout of a 400-tile grid (the library page's size), forced every iteration.
static void BM_GridLayout400(benchmark::State& state) {
    Engine eng;
    RenderModule::current().setScreenSize(1080, 1920);
    Canvas* canvas = Ui::pixelCanvas("Canvas");
    RectTransform* content = Ui::rect("Content", canvas->rectTransform(), {1080, 100000});
    auto* grid = content->gameObject()->addComponent<GridLayoutGroup>();
    grid->setCellSize({510, 510});
    grid->setSpacing({15, 15});
    grid->setConstraint(GridConstraint::FixedColumnCount, 2);
    for (int i = 0; i < 400; ++i) {
        RectTransform* tile = Ui::rect(std::to_string(i), content);
        tile->gameObject()->addComponent<Image>();
        Ui::rect("Art", tile)->gameObject()->addComponent<Image>();
    }
    UiModule& ui = eng.get<UiModule>();
    // The first layout of the new tiles is done here, so the loop times only relayouts.
    ui.flushLayouts();
    float cell = 510;
    for (auto _ : state) {
        cell = cell == 510 ? 511 : 510;  // a real change, so every tile moves
        grid->setCellSize({cell, cell});
        ui.flushLayouts();
    }
    // Counts tiles rather than rects, so two iterations report 800 items although each tile also
    // has an Art child.
    state.SetItemsProcessed(state.iterations() * 400);
}
BENCHMARK(BM_GridLayout400)->Unit(benchmark::kMicrosecond);

// One frame with a press or a release over a screen holding 2,000 buttons (20 panels of 100).
static void BM_EventRouting2000(benchmark::State& state) {
    Engine eng;
    RenderModule::current().setScreenSize(1080, 1920);
    Canvas* canvas = Ui::pixelCanvas("Canvas");
    int clicks = 0;
    for (int p = 0; p < 20; ++p) {
        RectTransform* panel = Ui::rect("Panel" + std::to_string(p), canvas->rectTransform(), {1080, 96});
        // Panel centres run from -912 to 912 in steps of 96, so the 20 panels fill the 1920-pixel
        // height without gaps.
        panel->setAnchoredPosition({0, -912.f + 96.f * static_cast<float>(p)});
        for (int i = 0; i < 100; ++i) {
            RectTransform* b = Ui::rect("Button" + std::to_string(i), panel, {10, 90});
            b->setAnchoredPosition({-535.f + 10.8f * static_cast<float>(i), 0});
            b->gameObject()->addComponent<Image>();
            b->gameObject()->addComponent<Button>()->onClick.addListener([&clicks] { ++clicks; });
        }
    }
    eng.step(1.0 / 60);
    bool pressed = false;
    for (auto _ : state) {
        // Press and release alternate, so a click takes two iterations. Measured from the screen
        // centre (540, 960) the point is (5, 40). That is on button 50 (x = -535 + 540 = 5) of
        // panel 10 (y = -912 + 960 = 48, buttons 90 high).
        if (pressed)
            eng.input().queueMouseUp(0, {545, 1000});
        else
            eng.input().queueMouseDown(0, {545, 1000});
        pressed = !pressed;
        eng.step(1.0 / 60);
    }
    benchmark::DoNotOptimize(clicks);
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_EventRouting2000)->Unit(benchmark::kMicrosecond);

// The pointer-over query the painting code asks every frame, over the same 2,000 buttons.
static void BM_PointerOverQuery2000(benchmark::State& state) {
    Engine eng;
    RenderModule::current().setScreenSize(1080, 1920);
    Canvas* canvas = Ui::pixelCanvas("Canvas");
    for (int i = 0; i < 2000; ++i) {
        RectTransform* b = Ui::rect("B" + std::to_string(i), canvas->rectTransform(), {20, 20});
        // Lays out 50 columns by 40 rows, 21 apart. Index 1025 is column 25, row 20, which gives
        // (0, 0), the spot the query at (540, 960) looks at.
        b->setAnchoredPosition(
            {static_cast<float>(i % 50) * 21 - 525, static_cast<float>(i / 50) * 21 - 420});
        b->gameObject()->addComponent<Image>();
    }
    eng.step(1.0 / 60);
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::current().raycastAll({540, 960}));
}
BENCHMARK(BM_PointerOverQuery2000)->Unit(benchmark::kMicrosecond);

// A drawn shape asked for again (every card and button of a screen does): the cache's hit path.
static void BM_ShapeSpriteCacheHit(benchmark::State& state) {
    Engine eng;
    const Color32 ink{40, 80, 120, 255};
    for (int i = 0; i < 64; ++i)
        ShapeSprites::roundedRect(100 + i, 40, 12, ink);  // a screen's worth of sizes
    int w = 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ShapeSprites::roundedRect(w, 40, 12, ink));
        // Wraps from 163 to 100, so only the 64 widths drawn above are asked for.
        w = w == 163 ? 100 : w + 1;
    }
}
BENCHMARK(BM_ShapeSpriteCacheHit);
