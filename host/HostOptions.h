#pragma once
// What the command line chose: which host, its time step, folders, screen, first scene and script.
#include <string>

#include "engine/log/Log.h"
#include "scenes/SceneRegistry.h"

namespace hueworks::host {

struct HostOptions {
    bool headless = false;
    double fixedDt = 1.0 / 60.0;
    std::string dataDir;    // empty: the default data folder
    std::string assetsDir;  // empty: the default assets folder
    int screenWidth = 0;    // 0: 1080x1920 headless, 540x960 windowed
    int screenHeight = 0;
    std::string scene;       // empty: build index 0
    std::string open;        // CATEGORY/NAME: open this picture as a library tile would
    std::string script;      // empty: no driver; "-" reads stdin
    std::string importFile;  // an image to make a picture of in My Pictures before the game starts
    int importGrid = 48;
    int importColours = 12;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    hueworks::GameOptions game;  // passed to the game's start-up as they are
    bool screenGiven() const { return screenWidth > 0 && screenHeight > 0; }
};

}  // namespace hueworks::host
