/*
 * Runs the game without a window for benchmarks and drives it from outside. The constructor builds
 * the SDL target, then the engine, then the start scene, and sets ok_ only at the very end.
 * Callers check ok() first, then open() a picture before painting or framing the camera, since
 * those methods use the player and camera without a null check. Frames advance only when a method,
 * or the caller through engine(), steps the engine. The timing helpers share one steady clock.
 */
#include "bench/support/ColoringRig.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "BuildConfig.h"
#include "bench/support/BenchPicture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/resources/ResourceStore.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/input/ZoomInZoomOut.h"
#include "game/palette/ColorsBoard.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureOpener.h"
#include "host/sdl/SdlRenderer.h"
#include "scenes/SceneRegistry.h"

namespace bench {

namespace {
constexpr double kDt = 1.0 / 60;

// The random number gives each rig its own folder, so runs do not see each other's saved data.
std::string freshFolder() {
    std::random_device rd;
    auto path = std::filesystem::temp_directory_path() / ("hueworks-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(path);
    return path.string();
}
}  // namespace

std::int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
// start must come from nowNanos(), as a steady clock's zero point has no meaning of its own.
double millisSince(std::int64_t start) {
    return static_cast<double>(nowNanos() - start) / 1e6;
}

ColoringRig::ColoringRig(int width, int height)
    : dataDir_(freshFolder()), width_(width), height_(height), sdl_(false, HUEWORKS_SOURCE_DIR "/assets") {
    engine::Log::setLevel(engine::LogLevel::Error);
    // Each early return leaves ok_ false, and up to the engine's creation also leaves engine_
    // null, so engine() must not be used then.
    if (!sdl_.ok()) return;
    target_ = std::make_unique<hueworks::host::OffscreenTarget>(width, height);
    if (!target_->ok()) return;
    engine_ = std::make_unique<engine::Engine>();
    // The data path is set before start-up and the first scene, so code that asks for it from then
    // on gets the temp folder.
    engine_->get<engine::ApplicationInfo>().setPersistentDataPath(dataDir_);
    engine_->get<engine::ResourceStore>().setRoot(HUEWORKS_SOURCE_DIR "/assets");
    engine::Screen::setSize(width, height);
    auto& render = engine_->get<engine::RenderModule>();
    render.setScreenSize(width, height);
    render.setRenderer(
        std::make_unique<hueworks::host::SdlRenderer>(target_->renderer(), sdl_.fonts(), target_->surface()));
    render.setFontMetrics(std::make_unique<hueworks::host::SdlFontMetrics>(sdl_.fonts()));
    hueworks::registerScenes(*engine_);
    if (!hueworks::startUp(*engine_, {}, nullptr)) return;
    engine_->scenes().loadSceneNow("GameMenu");
    // A few frames let the loaded scene come up before the manager's existence decides ok_.
    for (int i = 0; i < 5; ++i) engine_->step(kDt);
    ok_ = hueworks::GameManager::instance != nullptr;
}

ColoringRig::~ColoringRig() {
    // The engine goes first: its renderer holds pointers into target_, and nothing of it should
    // still be running when the folder is deleted. The error code overload keeps a failed removal
    // from throwing.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

hueworks::Player* ColoringRig::player() const {
    auto* go = engine::GameObject::find("Player");
    return go ? go->getComponent<hueworks::Player>() : nullptr;
}

engine::Camera* ColoringRig::camera() const {
    return engine::Camera::main();
}

double ColoringRig::open(int n) {
    auto& manager = *hueworks::GameManager::instance;
    const std::string file =
        manager.pathStorageFolderPictureDefault + "/" + kCategory + "/" + pictureName(n) + ".png";
    if (!engine::FileSystem::isFile(file)) {
        engine::FileSystem::createDirectory(manager.pathStorageFolderPictureDefault + "/" + kCategory);
        engine::FileSystem::writeAllBytes(file, picturePng(n));
    }
    // The clock starts after the picture file is written, so generating it is not part of the
    // result.
    const std::int64_t start = nowNanos();
    if (!hueworks::PictureOpener::open(kCategory, pictureName(n))) return -1;
    // Polls once per frame, for at most ten frames, until both the grid and the palette buttons
    // exist. The player may be missing in the early frames. A refused open or a grid that is not
    // ready in time gives -1.
    for (int frame = 0; frame < 10; ++frame) {
        engine_->step(kDt);
        hueworks::Player* p = player();
        if (p && p->gridReady() && p->colorsBoard && !p->colorsBoard->listColorBtn.empty())
            return millisSince(start) / 1000;
    }
    return -1;
}

void ColoringRig::goHome() {
    engine_->scenes().loadScene("GameMenu");
    for (int i = 0; i < 3; ++i) engine_->step(kDt);
}

// Steps through positions of listPixelColor, not cell indices: k = 3 takes positions 0, 3, 6 and
// so on. k must be at least 1 or the loop would not advance. Cells already coloured are skipped
// but still counted, so repeating the same k paints nothing new. One frame at the end handles the
// whole batch.
void ColoringRig::paintEvery(int k) {
    hueworks::Player* p = player();
    for (int i = 0; i < p->colourableCount(); i += k) {
        hueworks::Pixel* cell = p->cellAt(p->listPixelColor()[i]);
        if (!cell || cell->isColored()) continue;
        p->board->paint(*cell);
    }
    engine_->step(kDt);
}

void ColoringRig::setCamera(float size, float x, float y) {
    engine::Camera* cam = camera();
    cam->setOrthographicSize(size);
    cam->transform()->setPosition({x, y, cam->transform()->position().z});
    if (auto* zoom = cam->getComponent<hueworks::ZoomInZoomOut>()) zoom->zoomChanged();
}

namespace {
// The board's world box, from its corner cells (cell 0 is the top-right one).
engine::Rect boardBox(hueworks::Player& p) {
    // Cells sit 0.1 apart, so half a cell is added around the corner centres: 64 cells span 6.3
    // between centres and 6.4 in all. Taking min and max makes the result independent of which
    // corner comes first.
    const int last = p.pictureObj->transform()->childCount() - 1;
    engine::Vector3 a = p.cellAt(0)->transform()->position(), b = p.cellAt(last)->transform()->position();
    constexpr float half = 0.05f;
    return engine::Rect::minMax({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half},
                                {std::max(a.x, b.x) + half, std::max(a.y, b.y) + half});
}
}  // namespace

// Sizes are for the camera's viewport (the board's free rectangle), not the whole screen.
void ColoringRig::showWholeBoard() {
    const engine::Rect box = boardBox(*player());
    const float aspect = camera()->aspect();
    // Orthographic size is half the visible height, so the width is converted through the aspect.
    // A 6.4 by 6.4 board at aspect 0.5 needs max(3.2, 3.2 / 0.5) = 6.4.
    const float size = std::max(box.height / 2, box.width / 2 / aspect);
    setCamera(size, box.center().x, box.center().y);
}

void ColoringRig::showCellsAcross(float cells) {
    const engine::Rect box = boardBox(*player());
    // 20 cells are 2 units wide; half of that at aspect 0.5 gives size 2.
    setCamera(cells * 0.1f / 2 / camera()->aspect(), box.center().x, box.center().y);
}

}  // namespace bench
