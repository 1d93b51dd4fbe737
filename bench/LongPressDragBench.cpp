// One frame of a long-press drag over the grid (the pointer held and moving, the painter's circle
// query and its checks every frame), for pictures of 32, 128 and 512 pixels a side. The target is
// under 0.2 ms per frame, the same at every size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/board/Importer.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/input/RayCastControll.h"
#include "game/input/ZoomInZoomOut.h"

namespace {

// Vertical stripes of three colours.
std::shared_ptr<engine::Texture2D> stripes(int n) {
    static const engine::Color32 colours[] = {{204, 0, 0, 255}, {0, 0, 204, 255}, {0, 153, 0, 255}};
    auto texture = std::make_shared<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) texture->setPixel(x, y, colours[x % 3]);
    texture->setPixel(n - 1, n - 1, {255, 255, 255, 255});
    return texture;
}

struct DragScene {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    engine::Camera* camera = nullptr;
    hueworks::Player* player = nullptr;
    hueworks::RayCastControll* painter = nullptr;

    explicit DragScene(int n) {
        engine::RenderModule::current().setScreenSize(540, 960);
        hueworks::Importer* importer = nullptr;
        hueworks::ZoomInZoomOut* zoom = nullptr;
        engine->scenes().registerScene("Bench", 0, [&](engine::Scene&) {
            auto* cam = engine::GameObject::create("Main Camera");
            cam->transform()->setPosition({0, 0, -10});
            camera = cam->addComponent<engine::Camera>();
            zoom = cam->addComponent<hueworks::ZoomInZoomOut>();
            zoom->maxCameraSize = 1;  // about 20 cells across the screen's height
            auto* map = engine::GameObject::create("bg_map")->addComponent<engine::SpriteRenderer>();
            map->setSprite(engine::Sprite::create(std::make_shared<engine::Texture2D>(1, 1)));
            map->setSize({n * 0.1f + 20, n * 0.1f + 20});
            zoom->pictureRenderer = map;
            auto* root =
                engine::GameObject::create("picture", engine::GameObject::create("Game")->transform());
            auto* playerObj = engine::GameObject::create("Player");
            player = playerObj->addComponent<hueworks::Player>();
            painter = playerObj->addComponent<hueworks::RayCastControll>();
            importer = engine::GameObject::create("Importer")->addComponent<hueworks::Importer>();
            importer->setEnabled(false);  // the grid is built below from the generated picture
            player->importer = importer;
            player->pictureObj = root;
            importer->player = player;
            importer->picture = root;
            zoom->player = player;
            painter->player = player;
            painter->zoomInZoomOut = zoom;
        });
        engine->scenes().loadSceneNow("Bench");
        importer->sourceTexture = stripes(n);
        importer->getPixel();
        engine->step(1.0 / 60);
        zoom->setUpMapSize(1);
        camera->transform()->setPosition({0, 0, -10});
        // Press on a cell of the selected colour and hold it into a long press.
        const engine::Vector3 w = camera->screenToWorldPoint({centre().x, centre().y, 0});
        if (auto* c = engine::Physics2D::overlapPoint({w.x, w.y}))
            if (auto* cell = c->gameObject()->getComponent<hueworks::Pixel>())
                player->board->select(cell->colorID);
        engine->input().queueMouseDown(0, centre());
        for (int i = 0; i < 15; ++i) engine->step(1.0 / 60);
        // Drag on with a colour no cell has: every frame queries and checks, and the grid stays as it is.
        player->board->select(99);
    }
    engine::Vector2 centre() const { return {270, 480}; }
};

void BM_LongPressDragFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    DragScene scene(n);
    float angle = 0;
    for (auto _ : state) {
        angle += 0.05f;
        const engine::Vector2 p = scene.centre() + engine::Vector2{std::cos(angle), std::sin(angle)} * 150.0f;
        scene.engine->input().queueMouseMove(p);
        scene.engine->step(1.0 / 60);
    }
    state.counters["long_press"] = scene.painter->isColoredClick ? 1 : 0;
    state.counters["painted"] = static_cast<double>(scene.player->listOrderColoring().size());
}

}  // namespace

BENCHMARK(BM_LongPressDragFrame)->Arg(32)->Arg(128)->Arg(512)->Unit(benchmark::kMicrosecond);
