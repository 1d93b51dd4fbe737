#pragma once
// The software renderer's window: frames are drawn into an RGBA surface of the window's size, where
// the surface fast path writes pixels directly, and copied onto the window's own surface at present.
// SDL's software renderer drawing on the window would send every small quad through its triangle
// rasteriser instead.
#include <SDL.h>

#include <memory>

#include "host/sdl/OffscreenTarget.h"

namespace hueworks::host {

class WindowSurfaceTarget {
public:
    explicit WindowSurfaceTarget(SDL_Window* window);

    bool ok() const { return target_ && target_->ok(); }
    SDL_Renderer* renderer() const { return target_ ? target_->renderer() : nullptr; }
    SDL_Surface* surface() const { return target_ ? target_->surface() : nullptr; }
    // After a resize: the target is made again at the window's size. True when it was (the renderer
    // and surface above are new).
    bool fit();
    // Copies the frame onto the window.
    void present();

private:
    SDL_Window* window_;
    std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace hueworks::host
