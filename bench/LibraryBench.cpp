// The home scene with the whole shipped library: loading "GameMenu" on the first run after install
// (every category copied, then decoded with its tiles built) and on later runs (decode and tiles
// only), and one frame of scrolling a 40-tile page drawn by the SDL software renderer at 540x960.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "BuildConfig.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Screen.h"
#include "engine/render/RenderModule.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "host/sdl/SdlServices.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryCategoriesControl.h"
#include "scenes/GameMenuScene.h"
#include "sdk/RemoteConfig.h"

namespace {

namespace fs = std::filesystem;

// A uniquely named folder that lives as long as the object. Declare it before the engine that uses
// it: locals are destroyed in reverse order, so the engine goes first and the folder is removed
// afterwards.
struct TempDir {
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("hueworks-librarybench-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports a failed removal through ec, which is ignored here, so
        // the destructor does not throw.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Shared setup that has to run on a new engine before "GameMenu" is loaded, since it registers
// that scene. The 540x960 size is given to both Screen and RenderModule.
void prepare(engine::Engine& engine, const fs::path& data) {
    engine.get<engine::ApplicationInfo>().setPersistentDataPath(data.string());
    engine::Screen::setSize(540, 960);
    engine.get<engine::RenderModule>().setScreenSize(540, 960);
    engine::Resources::setRoot(HUEWORKS_SOURCE_DIR "/assets");
    Tamber::RemoteConfig::setCONFIG({});
    engine.scenes().registerScene("GameMenu", hueworks::kGameMenuBuildIndex, hueworks::buildGameMenuScene);
}

// Builds the scene and runs the frame in which every page loads; milliseconds.
double loadMenu(engine::Engine& engine) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.scenes().loadSceneNow("GameMenu");
    engine.step(1.0 / 60.0);
    const auto t1 = std::chrono::steady_clock::now();
    auto* library = engine::findObjectOfType<hueworks::Library>();
    // Stops the whole run unless nine tabs were initialised within that single step; otherwise a
    // partial load would be reported as a fast one.
    if (!library || library->tabInited != 9) std::abort();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// Each iteration gets its own empty data folder, so the load under test never finds the files
// copied by an earlier pass.
void BM_GameMenuFirstRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        TempDir data;
        {
            engine::Engine engine;
            prepare(engine, data.path);
            engine::Resources::loadAllTextures(
                "Alphabet");  // the shipped set is read from disk in the timing too
            state.ResumeTiming();
            loadMenu(engine);
            // Pausing before the inner block closes keeps the engine's destruction out of the
            // measured time.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void BM_GameMenuLaterRun(benchmark::State& state) {
    TempDir data;
    {
        engine::Engine engine;
        prepare(engine, data.path);
        // Untimed load that fills the data folder. The folder outlives this engine and is shared
        // by all the timed iterations, which therefore start with the categories already copied.
        loadMenu(engine);
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            engine::Engine engine;
            prepare(engine, data.path);
            state.ResumeTiming();
            loadMenu(engine);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// Forty shipped pictures as one category.
void shipFortyPictures(const fs::path& assets) {
    const fs::path folder = assets / "pictures" / "Forty";
    fs::create_directories(folder);
    int n = 0;
    for (const char* category : {"Alphabet", "Animal"})
        for (const auto& name :
             engine::FileSystem::listFiles(HUEWORKS_SOURCE_DIR "/assets/pictures/" + std::string(category)))
            if (name.ends_with(".png") && n < 40) {
                // The target name is a group and a position from 1 to 20: n = 0 gives 1_1.png, n =
                // 19 gives 1_20.png, n = 20 gives 2_1.png and n = 39 gives 2_20.png. No name
                // repeats, which matters because copy_file throws when the target exists.
                fs::copy_file(fs::path(HUEWORKS_SOURCE_DIR "/assets/pictures") / category / name,
                              folder / ((n < 20 ? "1_" : "2_") + std::to_string(n % 20 + 1) + ".png"));
                ++n;
            }
}

void BM_ScrollFortyTilePage(benchmark::State& state) {
    TempDir data, assets;
    shipFortyPictures(assets.path);
    hueworks::host::SdlServices sdl(false, HUEWORKS_SOURCE_DIR "/assets");
    engine::Engine engine;
    prepare(engine, data.path);
    // Has to follow prepare, which points the root at the shipped assets; this replaces it with
    // the temporary folder holding the forty pictures. The configuration below likewise replaces
    // the empty one that prepare set.
    engine::Resources::setRoot(assets.path.string());
    Tamber::RemoteConfig config;
    config.libraryCategory = "Forty,Tutorial";
    Tamber::RemoteConfig::setCONFIG(config);
    if (!sdl.installOffscreenRenderer(engine)) {
        state.SkipWithError("no off-screen renderer");
        return;
    }
    // The second home load of the run: no first-run tutorial offer over the page.
    for (int load = 0; load < 2; ++load) {
        engine.scenes().loadSceneNow("GameMenu");
        // Thirty steps are half a second of scene time, run after each load before anything is
        // measured.
        for (int i = 0; i < 30; ++i) engine.step(1.0 / 60.0);
    }
    auto& render = engine.get<engine::RenderModule>();
    render.render();  // uploads textures and glyphs
    auto* page = engine::findObjectOfType<hueworks::Library>()->libraryContentList[0].get();
    engine::RectTransform* content = page->scrollContent.get();
    const float top = content->anchoredPosition().y;
    // Scroll distance between the two ends of the sweep: the content's height less 748.8, which is
    // 0.78 of the 960 screen height.
    const float range = content->size().y - 0.78f * 960;
    double worst = 0, total = 0, stepMs = 0;
    int frame = 0;
    for (auto _ : state) {
        // A sweep down and back every 240 frames. Frame 60 has t = 0.25 and sits at half the
        // range, frame 120 has t = 0.5 and reaches the full range, frame 180 is at half again, and
        // frame 240 starts over at the top.
        const float t = static_cast<float>(frame++ % 240) / 240.0f;
        content->setAnchoredPosition(
            {content->anchoredPosition().x, top + range * (t < 0.5f ? 2 * t : 2 - 2 * t)});
        const auto t0 = std::chrono::steady_clock::now();
        engine.step(1.0 / 60.0);
        // Only the engine step goes into stepMs, while ms below runs from the same t0 through the
        // render, so mean_ms minus step_ms is the average drawing share.
        stepMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        render.render();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        total += ms;
    }
    state.counters["tiles"] = static_cast<double>(content->childCount());
    state.counters["mean_ms"] = total / static_cast<double>(state.iterations());
    state.counters["worst_ms"] = worst;
    state.counters["step_ms"] = stepMs / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_GameMenuFirstRun)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GameMenuLaterRun)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ScrollFortyTilePage)->Unit(benchmark::kMillisecond)->UseRealTime();
