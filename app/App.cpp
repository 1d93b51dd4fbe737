#include "app/App.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "BuildConfig.h"
#include "app/driver/GameCommands.h"
#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileSystem.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Prefs.h"
#include "engine/io/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/RenderModule.h"
#include "game/storage/ImageImport.h"
#include "game/storage/LibraryBookmark.h"
#include "game/storage/MyPictures.h"
#include "game/storage/PictureOpener.h"
#include "host/QuitSignal.h"
#include "host/driver/Driver.h"
#include "host/headless/HeadlessHost.h"
#include "host/sdl/MessageBox.h"
#include "host/sdl/SdlServices.h"
#include "host/sdl/SdlWindowHost.h"
#include "platform/ServiceSettings.h"
#include "scenes/SceneRegistry.h"

namespace hueworks::app {
namespace {

constexpr const char* kAppName = "hueworks";  // the data folder's name

// --assets, else "assets" beside the program (a build links the source tree's there), else the installed
// data folder, found from the program's own folder so that any install prefix works.
std::string assetsFolder(const HostOptions& options) {
    if (!options.assetsDir.empty()) return options.assetsDir;
    const std::string beside = engine::ApplicationInfo::assetsBesideProgram();
    const std::string program = engine::ApplicationInfo::programFolder();
    if (engine::FileSystem::isDirectory(beside) || program.empty()) return beside;
    return (std::filesystem::path(program) / HUEWORKS_ASSETS_FROM_PROGRAM).lexically_normal().string();
}

// --open CATEGORY/NAME: the home scene sets up the managers, then the picture opens as from a tile.
bool openPictureAtStart(engine::Engine& engine, const std::string& what) {
    const auto slash = what.find('/');
    if (slash == std::string::npos) {
        std::fprintf(stderr, "--open: expected CATEGORY/NAME, got '%s'\n", what.c_str());
        return false;
    }
    if (engine.scenes().hasScene("GameMenu")) engine.scenes().loadSceneNow("GameMenu");
    if (!hueworks::PictureOpener::open(what.substr(0, slash), what.substr(slash + 1))) {
        std::fprintf(stderr, "--open: cannot open picture '%s'\n", what.c_str());
        return false;
    }
    return true;
}

// --import FILE: the picture is made at once, before the first scene; the game then starts as usual.
bool importAtStart(const HostOptions& options) {
    std::string error;
    // A quit (SIGTERM) ends a long decode here too: the host that would hear it is not running yet.
    const std::string name = hueworks::ImageImport::importFile(
        options.importFile, {options.importGrid, options.importColours, options.importDetail}, error,
        host::quitSignalled);
    if (name.empty()) {
        std::fprintf(stderr, "--import: cannot import '%s': %s\n", options.importFile.c_str(), error.c_str());
        return false;
    }
    std::printf("imported '%s' as %s/%s\n", options.importFile.c_str(), hueworks::MyPictures::kCategory,
                name.c_str());
    hueworks::LibraryBookmark::get().category = hueworks::MyPictures::kCategory;  // the library opens on it
    return true;
}

bool openFirstScene(engine::Engine& engine, const HostOptions& options) {
    auto& scenes = engine.scenes();
    if (!options.open.empty()) return openPictureAtStart(engine, options.open);
    if (!options.scene.empty()) {
        if (!scenes.hasScene(options.scene)) {
            std::fprintf(stderr, "--scene: no scene named '%s'\n", options.scene.c_str());
            return false;
        }
        return scenes.loadSceneNow(options.scene) != nullptr;
    }
    if (scenes.sceneCountInBuildSettings() == 0) {
        std::fprintf(stderr, "no scenes are registered\n");
        return false;
    }
    scenes.loadScene(0);  // switches at the end of the first frame
    return true;
}

// One program per data folder, taken before anything in it is read or written: two would overwrite each
// other's progress, and a second one's start-up would sweep away the temp files of the first one's writes.
// Exit code 3 when another program holds it (said on stderr and, for a window, in a dialog).
int holdDataFolder(const std::string& data, const HostOptions& options,
                   std::unique_ptr<engine::FolderLock>& lock) {
    auto attempt = engine::FolderLock::take(data);
    if (attempt.outcome == engine::FolderLock::Outcome::Taken) {
        lock = std::move(attempt.lock);
        return 0;
    }
    if (attempt.outcome == engine::FolderLock::Outcome::Unavailable) {
        engine::Log::warning("the data folder {} cannot be locked ({}); nothing in it can be written either",
                             data, attempt.detail);
        return 0;
    }
    std::fprintf(stderr,
                 "Hueworks is already running with the data folder %s (%s). Close it first: two at once "
                 "would overwrite each other's progress.\n",
                 data.c_str(), attempt.detail.c_str());
    if (!options.headless)  // the dialog does not wrap its lines
        host::showErrorDialog(
            "Hueworks is already running",
            fmt::format("Hueworks is already running with this data folder:\n{}\n({})\n\n"
                        "Close it first: two at once would overwrite\neach other's progress.",
                        data, attempt.detail));
    return 3;
}

// The program's name, version and folders, screen and URL policy, before any scene is built.
void configureEngine(engine::Engine& engine, const HostOptions& options, const std::string& assets,
                     const std::string& data) {
    auto& app = engine.get<engine::ApplicationInfo>();
    app.name = kAppName;
    app.version = HUEWORKS_VERSION;
    app.setPersistentDataPath(data);
    // A write cut short by a kill leaves its temp file: the data folder's own files, the user folder and
    // the local services' logs only (a data folder given on the command line may hold much else).
    engine::FileSystem::removeStaleTempFiles(data, false);
    engine::FileSystem::removeStaleTempFiles(data + "/User1", true);
    engine::FileSystem::removeStaleTempFiles(platform::serviceDataFolder() + "/analytics", false);
    app.urlOpening = options.headless ? engine::ApplicationInfo::UrlOpening::LogOnly
                                      : engine::ApplicationInfo::UrlOpening::SystemBrowser;
    if (app.targetFrameRate <= 0) app.targetFrameRate = 60;
    if (!engine::FileSystem::isDirectory(assets))
        engine::Log::warning("assets folder '{}' does not exist", assets);
    engine::Log::debug("assets folder '{}'", assets);
    app.setAssetsFolder(assets);
    app.iconFile = engine::FileSystem::combine(assets, "icons/hueworks-64.png");
    int w = options.screenGiven() ? options.screenWidth
            : options.headless    ? 1080
                                  : host::SdlWindowHost::kDefaultWidth;
    int h = options.screenGiven() ? options.screenHeight
            : options.headless    ? 1920
                                  : host::SdlWindowHost::kDefaultHeight;
    engine::Screen::setSize(w, h);
    engine.get<engine::RenderModule>().setScreenSize(w, h);
}

// Runs the script (or the free loop) on a host and ends the game cleanly either way.
int drive(host::DriverHost& host, const std::optional<host::Script>& script,
          const std::function<void()>& freeRun) {
    int code = 0;
    if (script) {
        host::Driver driver(host);
        registerGameCommands(driver);
        host::DriverResult result = driver.run(*script);
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", result.message.c_str());
            code = 1;
        }
    } else {
        freeRun();
    }
    host.engine().quit();
    return code;
}

int runHosts(const HostOptions& options, const std::optional<host::Script>& script, const std::string& data) {
    const std::string assets = assetsFolder(options);
    host::SdlServices sdl(!options.headless, assets);  // before the engine: torn down after it

    engine::Engine engine;
    configureEngine(engine, options, assets, data);
    if (!options.headless) sdl.openAudio(engine);
    hueworks::registerScenes(engine);
    std::string startUpError;
    if (!hueworks::startUp(engine, options.game, &startUpError)) {
        std::fprintf(stderr, "%s\n", startUpError.c_str());
        return 2;
    }
    const auto& app = engine.get<engine::ApplicationInfo>();
    engine::Log::info("{} {}, the {} edition", app.name, app.version, app.edition);
    if (!options.importFile.empty() && !importAtStart(options)) return 1;
    if (!openFirstScene(engine, options)) return 2;

    int code = 0;
    if (options.headless) {
        sdl.installOffscreenRenderer(engine);
        host::HeadlessHost host(engine, options);
        host.setResizeHook([&] { sdl.installOffscreenRenderer(engine); });
        code = drive(host, script, [&] { host.runUntilQuit(); });
    } else {
        if (!sdl.ok()) {
            std::fprintf(stderr, "cannot start SDL: %s (try --headless)\n", sdl.error().c_str());
            return 1;
        }
        host::SdlWindowHost host(engine, options, sdl.fonts());
        if (!host.ok()) {
            std::fprintf(stderr, "%s (try --headless)\n", host.error().c_str());
            return 1;
        }
        code = drive(host, script, [&] { host.runUntilQuit(); });
    }
    engine::Prefs::save();
    return code;
}

}  // namespace

int runApp(const HostOptions& options) {
    engine::Log::setLevel(options.logLevel);
    std::optional<host::Script> script;
    if (!options.script.empty()) {
        std::string error;
        bool unreadable = false;
        script = host::Script::load(options.script, &error, &unreadable);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return unreadable ? 2 : 1;
        }
    }
    const std::string data = engine::DataPaths::resolve(kAppName, options.dataDir);
    if (!engine::FileSystem::isDirectory(data) && !engine::FileSystem::createDirectory(data)) {
        std::fprintf(stderr, "--data-dir: cannot create '%s'\n", data.c_str());
        return 2;
    }
    std::unique_ptr<engine::FolderLock> lock;  // held to the end of the run, after the engine's last save
    if (int refused = holdDataFolder(data, options, lock)) return refused;  // a TERM still ends its dialog
    host::installQuitSignals();
    std::signal(SIGXFSZ,
                SIG_IGN);  // a file-size limit fails the write (EFBIG) as a full disk does, not the run
    return runHosts(options, script, data);
}

}  // namespace hueworks::app
