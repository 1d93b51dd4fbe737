#pragma once
// A pixel renderer that can draw the engine's current frame into memory (for screenshots).
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {
class Engine;
}

namespace hueworks::host {

struct CapturedFrame {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;  // rows top to bottom (file order), each left to right
};

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Draws the current frame; false and *error when drawing failed.
    virtual bool capture(engine::Engine& engine, CapturedFrame& out, std::string* error) = 0;
};

// Encodes a captured frame as PNG and writes it atomically.
bool saveFramePng(const CapturedFrame& frame, const std::string& path, std::string* error);

}  // namespace hueworks::host
