#pragma once
// Reads a WAV or OGG file's length through SDL_mixer and makes a clip of it: the clip keeps the
// file's path (the mixer decodes it when played) and knows its length, which the null mixer and
// the music playlist need. SDL_mixer sets its decoders up with the audio device, so this needs
// SdlAudio open (SDL's dummy driver will do where there is no sound card).
#include <memory>
#include <string>

namespace engine {
class AudioClip;
}

namespace hueworks::host {

// Null (logged) when the file is missing or not a sound SDL_mixer can decode.
std::shared_ptr<engine::AudioClip> loadClipFile(const std::string& file);

}  // namespace hueworks::host
