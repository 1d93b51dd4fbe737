#pragma once
// Draws the current frame with the engine's renderer and saves it as a PNG (atomically). Fails with
// a readable reason where the renderer keeps no pixels (the null renderer).
#include <string>

namespace engine {
class Engine;
}

namespace hueworks::host {

bool saveScreenshot(engine::Engine& engine, const std::string& path, std::string* error);

}  // namespace hueworks::host
