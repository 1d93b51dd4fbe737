#pragma once
// A tiny additive synthesizer: notes with envelopes on a few wave shapes, noise bursts with a
// one-pole filter, mixed into a mono buffer. Deterministic: noise comes from a fixed-seed generator.
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/picturemaker/sound/AudioFiles.h"

namespace hueworks::picturemaker {

enum class Wave { Sine, Triangle, Square, Saw };

struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.2;
    double at(double t, double length) const;  // t seconds into a note held for length seconds
};

class Synth {
public:
    Synth(double seconds, int rate = 22050);

    // A note from start (s) held for length (s); frequency glides to endFrequency when given.
    void note(double start, double length, double frequency, double volume, Wave wave, const Envelope& env,
              double endFrequency = 0, double vibrato = 0);
    // Filtered noise: cutoff 0..1 (one-pole low-pass), sweeping to endCutoff.
    void noise(double start, double length, double volume, const Envelope& env, double cutoff,
               double endCutoff);
    // Adds what rang past the end back onto the start, so a loop joins without a click.
    void wrapTail();
    void normalize(double peak);
    // One-shot effects lose their silent tail; loops keep their exact length.
    Sound take(bool trimSilence = true);

    static double midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

private:
    void add(std::int64_t index, double value);

    int rate_;
    std::size_t length_;
    std::vector<double> buffer_;  // with room for tails
    std::uint32_t noiseState_ = 0x9e3779b9u;
};

}  // namespace hueworks::picturemaker
