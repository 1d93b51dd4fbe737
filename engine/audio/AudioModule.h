#pragma once
// The engine's audio service: owns the mixer (a NullMixer until the host installs a real one) and
// advances it with real time at the start of every frame.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineModule.h"

namespace engine {

class AudioModule : public EngineModule {
public:
    AudioModule();
    static AudioModule& current();

    AudioMixer& mixer() { return *mixer_; }
    // Null restores the NullMixer.
    void setMixer(std::unique_ptr<AudioMixer> mixer);
    // The listener's volume over every source, 0..1.
    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);

    void onFrame(FramePhase phase) override;

private:
    std::unique_ptr<AudioMixer> mixer_;
    float masterVolume_ = 1;
};

}  // namespace engine
