#pragma once
// What plays sounds: voices started from clips, each with its own volume and loop flag. The SDL host
// mixes for real; NullMixer only keeps time, so "is playing" and positions behave without sound.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = std::uint64_t;  // 0: no voice

class AudioMixer {
public:
    virtual ~AudioMixer() = default;
    // Starts clip at startSeconds into it; 0 when nothing could be started.
    virtual VoiceId play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                         double startSeconds = 0) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // Seconds into the clip (0 for a voice that is not playing).
    virtual double position(VoiceId voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
    // Real time passed (seconds); the engine calls it once a frame.
    virtual void advance(double /*seconds*/) {}
};

}  // namespace engine
