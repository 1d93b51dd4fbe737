/*
 * Plays one main voice and any number of overlapping one-shots through the current mixer. The
 * source keeps only voice ids, with 0 meaning no main voice, and asks the mixer for their state.
 * Volume, mute and loop are stored here and pushed to running voices when they change.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
float clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void AudioSource::awake() {
    if (playOnAwake && clip) play();
}

void AudioSource::setVolume(float volume) {
    volume_ = clampVolume(volume);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    if (main_) AudioModule::current().mixer().setLoop(main_, loop);
}

void AudioSource::applyVolume() {
    AudioMixer& mixer = AudioModule::current().mixer();
    if (main_) mixer.setVolume(main_, effectiveVolume(1));
    // One-shots keep their own scale, so a volume or mute change reaches them without losing their
    // relative loudness.
    for (const OneShot& s : oneShots_) mixer.setVolume(s.voice, effectiveVolume(s.scale));
}

void AudioSource::play() {
    AudioMixer& mixer = AudioModule::current().mixer();
    if (main_) mixer.stop(main_);
    // Cleared before the checks, so a play that cannot start leaves no stale id behind.
    main_ = 0;
    if (!clip) {
        Log::warning("audio source on '{}': play without a clip", name());
        return;
    }
    if (!isActiveAndEnabled()) return;  // a disabled source stays silent
    main_ = mixer.play(clip, effectiveVolume(1), loop_);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::warning("audio source on '{}': one-shot without a clip", name());
        return;
    }
    if (!isActiveAndEnabled()) return;
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    AudioMixer& mixer = AudioModule::current().mixer();
    // Finished one-shots are dropped before a new one is added, which keeps the list from growing
    // with every sound.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.isPlaying(s.voice); });
    if (VoiceId v = mixer.play(oneShot, effectiveVolume(scale), false)) oneShots_.push_back({v, scale});
}

void AudioSource::stop() {
    if (!main_ && oneShots_.empty()) return;
    AudioMixer& mixer = AudioModule::current().mixer();
    if (main_) mixer.stop(main_);
    for (const OneShot& s : oneShots_) mixer.stop(s.voice);
    main_ = 0;
    oneShots_.clear();
}

// True while the main voice or a one-shot sounds. Although const, it also drops finished
// one-shots.
bool AudioSource::isPlaying() const {
    AudioMixer& mixer = AudioModule::current().mixer();
    if (main_ && mixer.isPlaying(main_)) return true;
    std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.isPlaying(s.voice); });
    return !oneShots_.empty();
}

double AudioSource::time() const {
    return main_ ? AudioModule::current().mixer().position(main_) : 0;
}

// Seeks by stopping the main voice and starting another at the offset, so main_ gets a new id. It
// does nothing unless the main voice is playing. The clip's end is excluded: a 2 s clip accepts
// 1.9 but not 2.
void AudioSource::setTime(double seconds) {
    AudioMixer& mixer = AudioModule::current().mixer();
    if (!main_ || !mixer.isPlaying(main_) || !clip) return;
    if (!std::isfinite(seconds) || seconds < 0 || seconds >= clip->length()) {
        Log::warning("audio source on '{}': time {} s is outside the clip", name(), seconds);
        return;
    }
    mixer.stop(main_);
    main_ = mixer.play(clip, effectiveVolume(1), loop_, seconds);
}

void AudioSource::describe(nlohmann::json& out) const {
    // A missing clip is reported as an empty name.
    out["clip"] = clip ? clip->name : "";
    out["isPlaying"] = isPlaying();
    out["volume"] = volume_;
    out["mute"] = mute_;
}

}  // namespace engine
