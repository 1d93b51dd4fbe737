#pragma once
// The program's scenes, registered once at start-up by the host; defined beside the scene builders.
#include <chrono>
#include <optional>
#include <string>

#include "scenes/Edition.h"

namespace engine {
class Engine;
}

namespace hueworks {

// Registers every scene (name, build index, builder) with engine.scenes(). Build index 0 is the
// scene the program opens when no --scene is given.
void registerScenes(engine::Engine& engine);
// The game's own command-line settings (the host passes them through untouched).
struct GameOptions {
    Edition edition = Edition::Desktop;           // --edition desktop|phone
    std::string remoteConfig;                     // --remote-config PATH|URL
    std::string adNetwork;                        // --ad-network "fill=0.5,latency=1,..."
    std::string serverAddress;                    // --server URL; empty: the build's endpoint
    std::optional<std::chrono::local_days> date;  // --date YYYY-MM-DD: the run's local date
};

// What runs once before the first scene loads: the edition's packaged deployment configuration and the
// services' settings. The assets and data folders must be set. False (with *error) on a bad option.
bool startUp(engine::Engine& engine, const GameOptions& options, std::string* error);

}  // namespace hueworks
