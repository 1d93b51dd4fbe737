/*
 * Starts the SDL subsystems and then SDL_ttf, keeping the error text if either fails; the
 * destructor undoes both in reverse, but only after full success, because a failed TTF_Init has
 * already released the subsystems.
 */
#include "host/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace hueworks::host {

SdlRuntime::SdlRuntime(bool video) : video_(video) {
    if (SDL_InitSubSystem(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        error_ = TTF_GetError();
        SDL_QuitSubSystem(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS);
        return;
    }
    ok_ = true;
}

SdlRuntime::~SdlRuntime() {
    if (!ok_) return;
    TTF_Quit();
    SDL_QuitSubSystem(video_ ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS);
}

}  // namespace hueworks::host
