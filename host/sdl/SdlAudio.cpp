/*
 * Brings up SDL's audio subsystem, the OGG decoder and the mixer device in that order, then hands
 * the engine a mixer; the destructor takes the three down in reverse. A failed step undoes the
 * earlier ones and returns null.
 */
#include "host/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "host/sdl/SdlMixer.h"

namespace hueworks::host {

std::unique_ptr<SdlAudio> SdlAudio::open(engine::Engine& engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::info("audio: no device ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        engine::Log::info("audio: no device ({}); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SdlMixer's constructor allocates channels and asks for the device's format, so the device
    // must be open by now.
    engine.get<engine::AudioModule>().setMixer(std::make_unique<SdlMixer>());
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace hueworks::host
