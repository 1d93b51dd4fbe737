/*
 * Keeps playback time for clips by hand: play() records a voice under a fresh id, advance() moves
 * each voice on and drops those that have run out, and calls for an id that is gone do nothing or
 * return 0.
 */
#include "engine/audio/NullMixer.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullMixer::play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop,
                        double startSeconds) {
    if (!clip) return 0;
    double length = clip->length();
    // An empty clip is over as soon as it starts, looping or not.
    if (!(length > 0) || !std::isfinite(startSeconds) || startSeconds < 0 || startSeconds >= length) return 0;
    VoiceId id = nextId_++;
    voices_[id] = Voice{length, startSeconds, volume, loop};
    return id;
}

void NullMixer::setVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullMixer::setLoop(VoiceId voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

double NullMixer::position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.position;
}

float NullMixer::volume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0 : it->second.volume;
}

void NullMixer::advance(double seconds) {
    // Zero, negative, NaN and infinite steps are ignored; an infinite one would turn a looping
    // position into NaN.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.position += seconds;
        if (v.position >= v.length && !v.loop) {
            it = voices_.erase(it);
            continue;
        }
        // One step may span several loops: length 2, position 1.5 and a step of 5 give 6.5, which
        // wraps to 0.5.
        if (v.position >= v.length) v.position = std::fmod(v.position, v.length);
        ++it;
    }
}

}  // namespace engine
