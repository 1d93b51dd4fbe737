#pragma once
// Draws a frame's DrawList. The SDL host has a real one; NullRenderer draws nothing, so the engine
// runs headless. A renderer that keeps pixels can hand back the last frame (for screenshots).
#include "engine/render/DrawList.h"

namespace engine {

class Texture2D;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const DrawList& list) = 0;
    // Copies the last drawn frame into out (resized to the screen); false when this renderer keeps no pixels.
    virtual bool readPixels(Texture2D& /*out*/) { return false; }
};

class NullRenderer final : public Renderer {
public:
    void draw(const DrawList& list) override { lastItemCount_ = list.size(); }
    std::size_t lastItemCount() const { return lastItemCount_; }

private:
    std::size_t lastItemCount_ = 0;
};

}  // namespace engine
