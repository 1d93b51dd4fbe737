#pragma once
// What the command line chose: which host, its time step, folders, screen, first scene and script.
#include <string>

#include "engine/log/Log.h"
#include "game/picture/ImportSettings.h"
#include "host/HostSettings.h"
#include "scenes/SceneRegistry.h"

namespace hueworks::app {

// The host's own settings (time step, screen) are passed to it as they are.
struct HostOptions : host::HostSettings {
    bool headless = false;
    std::string dataDir;     // empty: the default data folder
    std::string assetsDir;   // empty: the default assets folder
    std::string scene;       // empty: build index 0
    std::string open;        // CATEGORY/NAME: open this picture as a library tile would
    std::string script;      // empty: no driver; "-" reads stdin
    std::string importFile;  // an image to make a picture of in My Pictures before the game starts
    int importGrid = hueworks::ImportSettings::kDefaultGrid;
    int importColours = hueworks::ImportSettings::kRecommendedColours;
    hueworks::ImportDetail importDetail = hueworks::ImportDetail::Normal;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    hueworks::GameOptions game;  // passed to the game's start-up as they are
};

}  // namespace hueworks::app
