/*
 * Starts the engine, opens the first scene and runs the game by script or freely until it quits.
 * The script is loaded before the engine exists, so a bad one ends the run early, and scenes are
 * registered before one is looked up. The exit code is 2 for an unreadable script or a scene that
 * can't be opened, 1 for a script that otherwise fails to load or fails while running, and 0 if
 * all went well.
 */
#include "host/App.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/io/Log.h"
#include "host/QuitSignal.h"
#include "host/driver/Driver.h"
#include "host/headless/HeadlessHost.h"
#include "scenes/SceneRegistry.h"

namespace hueworks::host {
namespace {

bool openFirstScene(engine::Engine& engine, const HostOptions& options) {
    auto& scenes = engine.scenes();
    if (!options.scene.empty()) {
        if (!scenes.hasScene(options.scene)) {
            std::fprintf(stderr, "--scene: no scene named '%s'\n", options.scene.c_str());
            return false;
        }
        // Loads at once, so a failed load is known here and stops the start-up.
        return scenes.loadSceneNow(options.scene) != nullptr;
    }
    if (scenes.sceneCountInBuildSettings() == 0) {
        std::fprintf(stderr, "no scenes are registered\n");
        return false;
    }
    scenes.loadScene(0);  // switches at the end of the first frame
    return true;
}

// Runs the script (or the free loop) on a host and ends the game cleanly either way.
int drive(DriverHost& host, const std::optional<Script>& script, const std::function<void()>& freeRun) {
    int code = 0;
    if (script) {
        Driver driver(host);
        DriverResult result = driver.run(*script);
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", result.message.c_str());
            code = 1;
        }
    } else {
        freeRun();
    }
    // A failed script reaches this too, so the engine is told to quit before the code is returned.
    host.engine().quit();
    return code;
}

}  // namespace

int runApp(const HostOptions& options) {
    engine::Log::setLevel(options.logLevel);
    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        bool unreadable = false;
        script = Script::load(options.script, &error, &unreadable);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return unreadable ? 2 : 1;
        }
    }
    installQuitSignals();
    engine::Engine engine;
    hueworks::registerScenes(engine);
    if (!openFirstScene(engine, options)) return 2;

    // Declared after the engine, so it is destroyed first and its reference stays valid.
    HeadlessHost host(engine, options);
    return drive(host, script, [&] { host.runUntilQuit(); });
}

}  // namespace hueworks::host
