// One frame of a coloring board (a sprite and a number per cell) plus a palette bar of 30 buttons,
// drawn into a 540x960 off-screen surface by the SDL software renderer: the draw list build and the
// draw together. Whole board visible, or zoomed so that about 20x20 cells show.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BuildConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "host/sdl/SdlRenderer.h"
#include "host/sdl/SdlServices.h"

namespace {

using namespace engine;

void buildBoard(int n, float visibleCells) {
    auto* cam = GameObject::create("Main Camera")->addComponent<Camera>();
    // The orthographic size is half the visible height, so the wanted width is halved and divided
    // by the aspect. For 20 cells at 540x960 the aspect is 0.5625 and the size about 17.78; twice
    // that times 0.5625 gives back 20 units, one per cell.
    cam->setOrthographicSize(visibleCells / 2 / cam->aspect());  // visibleCells across the width
    cam->transform()->setPosition({0, 0, -10});
    // All cells share this single white texel through one sprite, and their different looks come
    // from the renderer's colour alone.
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->filterMode = FilterMode::Point;
    tex->setPixel(0, 0, {255, 255, 255, 255});
    auto sprite = Sprite::create(tex, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    auto* board = GameObject::create("Board");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            auto* cell = GameObject::create("c", board->transform());
            // Centres the board on the origin, where the camera looks: with n = 128, x runs from
            // -63.5 to 63.5.
            cell->transform()->setLocalPosition({x - n / 2.0f + 0.5f, y - n / 2.0f + 0.5f, 0});
            auto* r = cell->addComponent<SpriteRenderer>();
            r->setSprite(sprite);
            // The remainder goes from 0 to 4, so red takes five values from 0.2 to 0.68. A step in
            // x moves the remainder by 2 and a step in y by 1, so adjacent cells always differ.
            r->color = Color(0.2f + 0.6f * float((x * 7 + y) % 5) / 5, 0.8f, 0.9f, 1);
            auto* t = cell->addComponent<TextMesh>();
            // Numbers cycle through 1 to 30, the same range as the palette labels below.
            t->setText(std::to_string((x + y) % 30 + 1));
            t->setFontSize(5);
            t->color = Color(0.3f, 0.3f, 0.3f, 1);
            t->setSortingOrder(1);
        }
    Canvas* canvas = Ui::pixelCanvas("PaletteCanvas");
    for (int i = 0; i < 30; ++i) {
        RectTransform* b = Ui::rect("ColorBtn_" + std::to_string(i), canvas->transform(), {34, 60});
        b->setAnchors({0, 0}, {0, 0});
        // Button positions run from 20 to 527.5, which keeps all 30 within the 540 width. They are
        // 34 wide but only 17.5 apart, so neighbours overlap.
        b->setAnchoredPosition({20 + 17.5f * static_cast<float>(i), 50});
        b->gameObject()->addComponent<Image>()->setColor(Color(float(i) / 30, 0.5f, 0.7f, 1));
        RectTransform* l = Ui::rect("Label", b, {34, 60});
        auto* text = l->gameObject()->addComponent<Text>();
        text->setText(std::to_string(i + 1));
        text->setFontSize(16);
    }
}

void BM_DrawBoardFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // A second argument of 0 stands for the whole board, making the visible width n cells.
    const float visible = state.range(1) ? static_cast<float>(state.range(1)) : static_cast<float>(n);
    hueworks::host::SdlServices sdl(false, HUEWORKS_SOURCE_DIR "/assets");
    Engine engine;
    Screen::setSize(540, 960);
    engine.get<RenderModule>().setScreenSize(540, 960);
    if (!sdl.installOffscreenRenderer(engine)) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    engine.scenes().registerScene("Board", 0, [&](Scene&) { buildBoard(n, visible); });
    engine.scenes().loadSceneNow("Board");
    // The scene is stepped once here and not again in the loop, so every timed pass builds and
    // draws the same unchanged board.
    engine.step(1.0 / 60.0);
    auto& render = engine.get<RenderModule>();
    render.render();  // first frame uploads textures and glyphs
    double buildMs = 0, drawMs = 0;
    // Reused by every pass; after the loop it still holds the last frame, which supplies the items
    // counter.
    DrawList list;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        render.buildFrame(list);
        auto t1 = std::chrono::steady_clock::now();
        render.renderer().draw(list);
        auto t2 = std::chrono::steady_clock::now();
        buildMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        drawMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
    state.counters["draw_ms"] = drawMs / static_cast<double>(state.iterations());
    // The cast is unchecked and relies on installOffscreenRenderer having succeeded above. The
    // statistics read through it describe the last draw, not a sum over the iterations.
    auto& r = static_cast<hueworks::host::SdlRenderer&>(render.renderer());
    state.counters["items"] = static_cast<double>(list.size());
    state.counters["quads"] = r.lastStats().quads;
    state.counters["glyphs"] = r.lastStats().glyphs;
    state.counters["calls"] = r.lastStats().geometryCalls;
}

}  // namespace

// Each pair is the board side and the cells across. {128, 20} and {512, 20} show the same width of
// board while the second has 16 times the cells, so comparing them shows what the cells out of
// view cost.
BENCHMARK(BM_DrawBoardFrame)
    ->Args({128, 0})
    ->Args({128, 20})
    ->Args({256, 0})
    ->Args({512, 0})
    ->Args({512, 20})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
