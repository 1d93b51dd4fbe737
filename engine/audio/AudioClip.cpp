/*
 * Builds clips and answers how long they are. Both factories end up in fromSamples, which settles
 * the format, and the length is stored as a frame count at that point, so later changes to samples
 * do not alter it.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr double kMaxSeconds = 24.0 * 3600;  // longer is certainly a bad value
}

std::shared_ptr<AudioClip> AudioClip::withLength(std::string name, double seconds, int channels,
                                                 int frequency) {
    auto clip = fromSamples(std::move(name), {}, channels, frequency);
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds) {
        Log::warning("audio clip '{}': length {} s taken as 0", clip->name, seconds);
        seconds = 0;
    }
    // Uses the clip's frequency, not the argument, which may have been replaced: 2 s asked at 500
    // Hz becomes 88200 frames at 44100. samples stays empty.
    clip->frames_ = std::llround(seconds * clip->frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // One bad value replaces both, so stereo at 500 Hz also becomes mono.
    if (channels < 1 || channels > 8 || frequency < 1000 || frequency > 384000) {
        Log::warning("audio clip '{}': {} channels at {} Hz not supported; mono 44100 Hz assumed", clip->name,
                     channels, frequency);
        channels = 1;
        frequency = 44100;
    }
    clip->channels = channels;
    clip->frequency = frequency;
    clip->samples = std::move(samples);
    // Integer division leaves an incomplete last frame uncounted: 7 stereo samples make 3 frames.
    clip->frames_ = static_cast<long long>(clip->samples.size()) / channels;
    return clip;
}

long long AudioClip::lengthSamples() const {
    return frames_;
}

double AudioClip::length() const {
    return static_cast<double>(frames_) / frequency;
}

}  // namespace engine
