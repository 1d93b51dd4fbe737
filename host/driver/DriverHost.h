#pragma once
// What the scripted driver needs from the host that runs it: the engine, one frame at a time, and
// (where a pixel renderer exists) a picture of the current frame.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Engine;
}

namespace hueworks::host {

class DriverHost {
public:
    virtual ~DriverHost() = default;
    virtual engine::Engine& engine() = 0;
    // Feeds pending host events, steps the engine one frame and draws it where the host draws.
    virtual void runFrame() = 0;
    virtual engine::Vector2 screenSize() const = 0;
    // Changes the screen's size as a window resize does (the window host resizes its window).
    virtual void resize(int width, int height);
    // Writes the current frame as a PNG; false and *error when this host cannot.
    virtual bool saveScreenshot(const std::string& path, std::string* error) = 0;
};

}  // namespace hueworks::host
