/*
 * Checks that the file exists and that an audio device is open, then opens the file as music just
 * long enough to ask its duration. The resulting clip is named after the file's stem and holds
 * only path and length, no samples.
 */
#include "host/sdl/SdlClipLoader.h"

#include <SDL_mixer.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace hueworks::host {

std::shared_ptr<engine::AudioClip> loadClipFile(const std::string& file) {
    if (!engine::FileSystem::isFile(file)) {
        engine::Log::warning("audio: no sound file '{}'", file);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) {
        engine::Log::warning("audio: '{}' not read: no audio device is open", file);
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        engine::Log::warning("audio: cannot decode '{}': {}", file, Mix_GetError());
        return nullptr;
    }
    double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    // Written as a negated test so that NaN is caught along with the -1 SDL_mixer returns on
    // error; the clip is still made, with length 0.
    if (!(seconds >= 0)) {
        engine::Log::warning("audio: '{}' has no length", file);
        seconds = 0;
    }
    auto clip = engine::AudioClip::withLength(std::filesystem::path(file).stem().string(), seconds);
    clip->path = file;
    return clip;
}

}  // namespace hueworks::host
