/*
 * Treats a voice as playing exactly as long as it has an entry in the map: play() adds one, stop()
 * or advance() past the end removes it, and position() and volume() read it.
 */
#pragma once
// A mixer without sound: voices only keep time, so playback state and positions work headless.
#include <unordered_map>

#include "engine/audio/AudioMixer.h"

namespace engine {

class NullMixer final : public AudioMixer {
public:
    VoiceId play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                 double startSeconds = 0) override;
    void stop(VoiceId voice) override { voices_.erase(voice); }
    void setVolume(VoiceId voice, float volume) override;
    void setLoop(VoiceId voice, bool loop) override;
    bool isPlaying(VoiceId voice) const override { return voices_.contains(voice); }
    double position(VoiceId voice) const override;
    // Only stored: volume() still reports a voice's own level.
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void advance(double seconds) override;

    std::size_t voiceCount() const { return voices_.size(); }
    float masterVolume() const { return masterVolume_; }
    float volume(VoiceId voice) const;

private:
    struct Voice {
        double length, position;
        float volume;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    // Starts at 1 because play() returns 0 when it starts no voice.
    VoiceId nextId_ = 1;
    float masterVolume_ = 1;
};

}  // namespace engine
