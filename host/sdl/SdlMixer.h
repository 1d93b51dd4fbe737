#pragma once
// The engine's mixer over SDL_mixer channels: clips from WAV or OGG files (decoded once, shared by
// every voice of the clip) or from samples in memory, 32 channels so one-shots overlap, volume
// and loop per voice, and play positions from the clock (SDL_mixer does not report them).
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace hueworks::host {

class SdlMixer final : public engine::AudioMixer {
public:
    static constexpr int kChannels = 32;
    SdlMixer();
    ~SdlMixer() override;

    engine::VoiceId play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop,
                         double startSeconds = 0) override;
    void stop(engine::VoiceId voice) override;
    void setVolume(engine::VoiceId voice, float volume) override;
    void setLoop(engine::VoiceId voice, bool loop) override;
    bool isPlaying(engine::VoiceId voice) const override;
    double position(engine::VoiceId voice) const override;
    void setMasterVolume(float volume) override;

private:
    struct Sound {
        std::weak_ptr<engine::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<Uint8> pcm;  // owns the bytes of a chunk made from samples
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        std::shared_ptr<engine::AudioClip> clip;
        Uint64 startMs = 0;
        double startSeconds = 0;
        float volume = 1;
        bool loop = false;
    };
    Mix_Chunk* chunkFor(const std::shared_ptr<engine::AudioClip>& clip);
    Mix_Chunk* fromSamples(const engine::AudioClip& clip, Sound& sound);
    const Voice* live(engine::VoiceId id) const;
    void applyVolume(const Voice& v) const;

    std::map<const engine::AudioClip*, Sound> sounds_;
    std::map<engine::VoiceId, Voice> voices_;
    engine::VoiceId channelOwner_[kChannels] = {};
    engine::VoiceId nextVoice_ = 1;
    float master_ = 1;
    int deviceRate_ = 44100, deviceChannels_ = 2;
    Uint16 deviceFormat_ = AUDIO_S16SYS;
};

}  // namespace hueworks::host
