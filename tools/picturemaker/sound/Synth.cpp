/*
 * Mixes tones and filtered noise into one buffer of doubles, which take converts to a Sound. note
 * and noise add on top of what is there, so they may come in any order and overlap. The buffer is
 * longer than the nominal length, which leaves room for releases; wrapTail folds that extra part
 * onto the start for loops. Call wrapTail and normalize after the last note and before take.
 */
#include "tools/picturemaker/sound/Synth.h"

#include <algorithm>
#include <numbers>

namespace hueworks::picturemaker {

namespace {

constexpr double kTailSeconds = 3.0;

double shape(Wave w, double phase) {  // phase in turns
    // Keeps only the fraction of a turn, so the phase may grow without limit.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * p);
        case Wave::Triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Square:
            return p < 0.5 ? 0.7 : -0.7;
        default:
            return 2 * p - 1;
    }
}

}  // namespace

// The release starts from the level reached at length, not from sustain, so a short note fades
// without a jump: with attack 0.1 and length 0.05 it fades from 0.5. Zero attack, decay or release
// skips its division.
double Envelope::at(double t, double length) const {
    if (t < 0) return 0;
    auto held = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < length) return held(t);
    const double r = t - length;
    return r >= release ? 0 : held(length) * (1 - r / release);
}

// The size of buffer_ uses length_, so length_ must be declared first in the class. One second at
// 22050 Hz gives 22050 + 66150 samples.
Synth::Synth(double seconds, int rate)
    : rate_(rate),
      length_(static_cast<std::size_t>(seconds * rate)),
      buffer_(length_ + static_cast<std::size_t>(kTailSeconds * rate), 0.0) {}

void Synth::add(std::int64_t i, double v) {
    // Samples outside the buffer are dropped, so a note running past the tail is cut off.
    if (i >= 0 && static_cast<std::size_t>(i) < buffer_.size()) buffer_[static_cast<std::size_t>(i)] += v;
}

void Synth::note(double start, double length, double f0, double volume, Wave wave, const Envelope& env,
                 double f1, double vibrato) {
    const double total = length + env.release;
    const auto first = static_cast<std::int64_t>(start * rate_);
    const auto count = static_cast<std::int64_t>(total * rate_);
    double phase = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate_;
        // A glide reaches f1 when the note is released and stays there during the release.
        double f = f1 > 0 ? f0 + (f1 - f0) * std::min(1.0, t / length) : f0;
        if (vibrato > 0) f *= 1 + vibrato * std::sin(2 * std::numbers::pi * 5.5 * t);
        // Summing the phase step by step keeps the wave continuous while f changes; f * t would
        // jump. At 441 Hz and 22050 samples per second a step is 0.02 turns, 50 samples per wave.
        phase += f / rate_;
        add(first + k, volume * env.at(t, length) * shape(wave, phase));
    }
}

void Synth::noise(double start, double length, double volume, const Envelope& env, double c0, double c1) {
    const double total = length + env.release;
    const auto first = static_cast<std::int64_t>(start * rate_);
    const auto count = static_cast<std::int64_t>(total * rate_);
    double low = 0;
    for (std::int64_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / rate_;
        // An xorshift generator: its state must never be zero, or it would stay zero.
        noiseState_ ^= noiseState_ << 13, noiseState_ ^= noiseState_ >> 17, noiseState_ ^= noiseState_ << 5;
        const double white = static_cast<double>(noiseState_) / 4294967295.0 * 2 - 1;
        const double cutoff = c0 + (c1 - c0) * std::min(1.0, t / total);
        // A one-pole low-pass: a cutoff of 1 passes the white noise unchanged, and values near 0
        // leave a dull rumble.
        low += cutoff * (white - low);
        add(first + k, volume * env.at(t, length) * low);
    }
}

void Synth::wrapTail() {
    // The modulo lets a tail longer than the loop wrap round several times; length_ must not be
    // zero.
    for (std::size_t i = length_; i < buffer_.size(); ++i) buffer_[(i - length_) % length_] += buffer_[i];
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(length_), buffer_.end(), 0.0);
    buffer_.resize(length_);
}

void Synth::normalize(double peak) {
    double top = 0;
    for (double v : buffer_) top = std::max(top, std::fabs(v));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (top > 0)
        for (double& v : buffer_) v *= peak / top;
}

// Trims only the end; silence at the start stays, and a buffer that is silent throughout gives no
// samples.
Sound Synth::take(bool trimSilence) {
    std::size_t end = buffer_.size();
    while (trimSilence && end > 0 && std::fabs(buffer_[end - 1]) < 1e-4) --end;
    Sound s;
    s.rate = rate_;
    s.samples.reserve(end);
    for (std::size_t i = 0; i < end; ++i) s.samples.push_back(static_cast<float>(buffer_[i]));
    return s;
}

}  // namespace hueworks::picturemaker
