#pragma once
// Plays clips through the engine's mixer: one main voice (play/stop, loop, time) plus any number of
// fire-and-forget one-shots. Volume and mute apply to all of them at once; disabling or destroying
// the source stops everything it plays.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    // (Re)starts clip from the beginning on the main voice.
    void play();
    // Plays clip once at volume · volumeScale beside whatever else plays.
    void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    // Stops the main voice and every one-shot.
    void stop();
    // The main voice or a one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the main voice's clip (0 when it is not playing).
    double time() const;
    // Moves the playing main voice to seconds into its clip (outside the clip: ignored with a warning).
    void setTime(double seconds);

    void describe(nlohmann::json& out) const override;

protected:
    void awake() override;
    void onDisable() override { stop(); }

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    float effectiveVolume(float scale) const { return mute_ ? 0 : volume_ * scale; }
    void applyVolume();

    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    VoiceId main_ = 0;
    mutable std::vector<OneShot> oneShots_;  // pruned of finished voices when asked
};

}  // namespace engine
