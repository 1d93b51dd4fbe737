#pragma once
// Sound through SDL_mixer: opens the audio device and installs an SdlMixer as the engine's mixer.
// Without a device (CI, containers) the engine keeps its null mixer and a log line says so.
#include <memory>

namespace engine {
class Engine;
}

namespace hueworks::host {

class SdlAudio {
public:
    // Null when no audio device could be opened (the null mixer stays).
    static std::unique_ptr<SdlAudio> open(engine::Engine& engine);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    SdlAudio() = default;
};

}  // namespace hueworks::host
