#include "host/sdl/WindowSurfaceTarget.h"

#include "engine/log/Log.h"

namespace hueworks::host {

WindowSurfaceTarget::WindowSurfaceTarget(SDL_Window* window) : window_(window) {
    // The window's own surface in memory (shared with the display server), not a hidden GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    fit();
}

bool WindowSurfaceTarget::fit() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_Surface* screen = SDL_GetWindowSurface(window_)) w = screen->w, h = screen->h;
    if (target_ && target_->ok() && target_->surface()->w == w && target_->surface()->h == h) return false;
    target_ = std::make_unique<OffscreenTarget>(std::max(w, 1), std::max(h, 1));
    if (target_->ok())
        SDL_SetSurfaceBlendMode(target_->surface(), SDL_BLENDMODE_NONE);  // a copy, not a blend
    return true;
}

void WindowSurfaceTarget::present() {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || !ok()) return;
    if (SDL_BlitSurface(target_->surface(), nullptr, screen, nullptr) != 0 ||
        SDL_UpdateWindowSurface(window_) != 0)
        engine::Log::warning("window: cannot show the frame: {}", SDL_GetError());
}

}  // namespace hueworks::host
