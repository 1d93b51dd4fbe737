/*
 * Keeps a mixer in place from construction on, so mixer() can be dereferenced without a check, and
 * feeds it unscaled frame time.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/NullMixer.h"
#include "engine/core/Engine.h"

namespace engine {

AudioModule::AudioModule() : mixer_(std::make_unique<NullMixer>()) {}

AudioModule& AudioModule::current() {
    return Engine::current().get<AudioModule>();
}

void AudioModule::setMixer(std::unique_ptr<AudioMixer> mixer) {
    mixer_ = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
    // A new mixer does not know the volume set earlier. Voices of the old one are not carried
    // over.
    mixer_->setMasterVolume(masterVolume_);
}

void AudioModule::setMasterVolume(float volume) {
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    mixer_->setMasterVolume(masterVolume_);
}

void AudioModule::onFrame(FramePhase phase) {
    if (phase == FramePhase::BeginFrame) mixer_->advance(Engine::current().time().unscaledDeltaTime);
}

}  // namespace engine
