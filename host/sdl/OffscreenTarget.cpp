/*
 * Pairs a memory surface with a software renderer that draws into it; if either cannot be made,
 * the renderer stays null and ok() is false.
 */
#include "host/sdl/OffscreenTarget.h"

#include "engine/log/Log.h"

namespace hueworks::host {

OffscreenTarget::OffscreenTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) engine::Log::warning("off-screen renderer {}x{}: {}", width, height, SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first because it still refers to the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace hueworks::host
