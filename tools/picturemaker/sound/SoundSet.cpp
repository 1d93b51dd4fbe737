/*
 * Synthesizes six short effects and three looping music tracks, then encodes and saves them. Each
 * effect mixes notes and noise into its own Synth, scales the mix to a chosen peak and takes the
 * samples. The music goes through one sequencer, which turns a table of chords and melody into
 * pad, bass, lead and optional drums. Normalizing comes after all mixing, so the volumes given to
 * notes set their balance and not the final loudness.
 */
#include "tools/picturemaker/sound/SoundSet.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "tools/picturemaker/PngFiles.h"
#include "tools/picturemaker/sound/Synth.h"

namespace hueworks::picturemaker {

namespace {

// Shared by effects and music; it matches the default rate of Sound and Synth.
constexpr int kRate = 22050;

// Envelope values are attack, decay, sustain and release: sustain is a level, the other three are
// times in seconds.
const Envelope kPluck{0.004, 0.12, 0.25, 0.18};
const Envelope kBell{0.002, 0.35, 0.15, 0.5};
const Envelope kHit{0.001, 0.08, 0.3, 0.4};

Sound colorDone() {
    Synth s(0.8, kRate);
    s.note(0.00, 0.10, Synth::midi(84), 0.5, Wave::Sine, kBell);
    // Seven semitones above the first note, about 1568 Hz after 1047 Hz, starting just before that
    // one's hold ends. The quiet triangle below doubles it an octave higher.
    s.note(0.09, 0.25, Synth::midi(91), 0.5, Wave::Sine, kBell);
    s.note(0.09, 0.25, Synth::midi(103), 0.12, Wave::Triangle, kBell);
    s.normalize(0.8);
    return s.take();
}

Sound pictureDone() {
    Synth s(2.2, kRate);
    const int run[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) s.note(i * 0.11, 0.14, Synth::midi(run[i]), 0.4, Wave::Triangle, kPluck);
    for (int n : {72, 76, 79, 84})
        s.note(0.6, 0.9, Synth::midi(n), 0.25, Wave::Sine, Envelope{0.02, 0.3, 0.6, 0.6});
    // Stepping by 5 modulo 12 scatters the sparkles over one octave without a repeat: 96, 101,
    // 106, 99, 104, 97, 102, 107.
    for (int i = 0; i < 8; ++i)
        s.note(0.62 + i * 0.07, 0.05, Synth::midi(96 + (i * 5) % 12), 0.08, Wave::Sine, kBell);
    s.normalize(0.85);
    return s.take();
}

Sound celebration() {
    Synth s(1.4, kRate);
    const int run[] = {67, 71, 74, 79, 83, 86, 91};
    for (int i = 0; i < 7; ++i) s.note(i * 0.06, 0.08, Synth::midi(run[i]), 0.35, Wave::Square, kPluck);
    // The 0 means no glide; it is passed just to reach the vibrato argument after it.
    s.note(0.45, 0.5, Synth::midi(91), 0.3, Wave::Sine, kBell, 0, 0.01);
    s.noise(0.42, 0.5, 0.15, Envelope{0.01, 0.2, 0.3, 0.3}, 0.9, 0.6);
    s.normalize(0.8);
    return s.take();
}

Sound bomb() {
    Synth s(1.2, kRate);
    // Frequencies here are plain hertz: the tone drops from 110 to 38 while the noise below
    // darkens as its cutoff falls from 0.5 to 0.03.
    s.note(0.0, 0.35, 110, 0.9, Wave::Sine, kHit, 38);
    s.noise(0.0, 0.45, 0.9, Envelope{0.001, 0.15, 0.35, 0.5}, 0.5, 0.03);
    s.normalize(0.9);
    return s.take();
}

Sound paintBucket() {
    Synth s(1.0, kRate);
    s.noise(0.0, 0.35, 0.5, Envelope{0.03, 0.1, 0.6, 0.25}, 0.08, 0.35);  // the pour
    // The start pitches jump about, 300, 570, 390, 660, 480 Hz, and each bubble glides up to its
    // own higher end, from 700 to 1180 Hz.
    for (int i = 0; i < 5; ++i)                                           // bubbles
        s.note(0.12 + i * 0.08, 0.05, 300 + 90 * ((i * 3) % 5), 0.3, Wave::Sine, kPluck, 700 + 120 * i);
    s.normalize(0.8);
    return s.take();
}

Sound click() {
    Synth s(0.15, kRate);
    s.note(0.0, 0.02, 1500, 0.6, Wave::Sine, Envelope{0.001, 0.02, 0.0, 0.02}, 900);
    s.noise(0.0, 0.01, 0.2, Envelope{0.001, 0.01, 0.0, 0.01}, 0.8, 0.8);
    s.normalize(0.7);
    return s.take();
}

struct TrackStyle {
    double bpm;
    int root;                 // midi note of the key
    std::vector<int> chords;  // scale degrees (semitones over the root), one per bar
    std::vector<int> melody;  // semitones over the root per eighth note, -99 for a rest
    Wave lead;
    bool drums;
};

// Major triad on a root, or minor when the root is the sixth or the second of the key.
std::vector<int> triad(int degree) {
    // Degree 4, the third of the key, is minor too. Degree 9 gives 9, 12, 16; degree 0 gives 0, 4,
    // 7.
    const bool minor = degree == 9 || degree == 2 || degree == 4;
    return {degree, degree + (minor ? 3 : 4), degree + 7};
}

// Lays out four-beat bars; at 84 bpm a bar lasts about 2.86 s, so 20 bars give 57 s. Chords and
// melody repeat independently by modulo, so neither may be empty, and the bar count should be a
// multiple of both cycles for the loop to restart cleanly.
Sound track(const TrackStyle& t, int bars) {
    const double beat = 60.0 / t.bpm, bar = 4 * beat;
    Synth s(bars * bar, kRate);
    const Envelope pad{0.4, 0.5, 0.7, 0.8}, bass{0.01, 0.2, 0.6, 0.15}, lead{0.02, 0.15, 0.5, 0.25};
    for (int b = 0; b < bars; ++b) {
        const int degree = t.chords[static_cast<std::size_t>(b) % t.chords.size()];
        const double at = b * bar;
        for (int n : triad(degree))
            s.note(at, bar * 0.9, Synth::midi(t.root + n), 0.07, Wave::Triangle, pad, 0, 0.003);
        // The bass sits two octaves under the chord root and rises a fifth on the third beat: root
        // 60 with degree 0 plays 36, 36, 43, 36.
        for (int q = 0; q < 4; ++q)
            s.note(at + q * beat, beat * 0.6, Synth::midi(t.root - 24 + degree + (q == 2 ? 7 : 0)), 0.16,
                   Wave::Sine, bass);
        for (int e = 0; e < 8; ++e) {
            const int m = t.melody[(static_cast<std::size_t>(b) * 8 + e) % t.melody.size()];
            // Besides the rests, every eighth bar drops the melody and leaves the accompaniment
            // alone.
            if (m != -99 && b % 8 != 7)
                s.note(at + e * beat / 2, beat * 0.4, Synth::midi(t.root + 12 + m), 0.1, t.lead, lead);
        }
        if (t.drums)
            for (int q = 0; q < 4; ++q) {
                // A falling thump lands on beats one and three; the short hiss below falls halfway
                // through each beat.
                if (q % 2 == 0) s.note(at + q * beat, 0.08, 120, 0.25, Wave::Sine, kHit, 45);
                s.noise(at + q * beat + beat / 2, 0.02, 0.06, Envelope{0.001, 0.03, 0.0, 0.03}, 0.9, 0.9);
            }
    }
    // Must come before normalizing, since folding the tail onto the start can raise the peak. The
    // samples are then taken untrimmed, because cutting quiet samples off the end would break the
    // loop's timing.
    s.wrapTail();
    s.normalize(0.7);
    return s.take(false);
}

}  // namespace

std::vector<NamedSound> makeSoundEffects() {
    return {{"color_done.wav", colorDone()},     {"picture_done.wav", pictureDone()},
            {"celebrate.wav", celebration()},    {"bomb.wav", bomb()},
            {"paint_bucket.wav", paintBucket()}, {"click.wav", click()}};
}

std::vector<NamedSound> makeMusicTracks() {
    const TrackStyle calm{84,
                          60,
                          {0, 7, 9, 5},
                          {4, -99, 7, 9, 7, -99, 4, 2, 0, -99, 2, 4,   2, -99, -99, -99,
                           9, -99, 7, 4, 5, -99, 4, 2, 0, 2,   4, -99, 7, -99, -99, -99},
                          Wave::Triangle,
                          false};
    const TrackStyle playful{112,
                             65,
                             {0, 5, 7, 0, 9, 5, 7, 7},
                             {0, 4, 7, 4,  9,  7, 4, -99, 5, 9, 12, 9, 7, -99, 4, 2,
                              0, 4, 7, 12, 11, 7, 4, -99, 2, 5, 9,  7, 4, 2,   0, -99},
                             Wave::Square,
                             true};
    const TrackStyle dreamy{70,           57,
                            {9, 5, 0, 7}, {12, -99, 11, 9, -99, 7, 4, -99, 9, -99, 7, 4, 2, -99, 0, -99},
                            Wave::Sine,   false};
    return {{"music_1.ogg", track(calm, 20), true},     // about 57 s
            {"music_2.ogg", track(playful, 32), true},  // about 69 s
            {"music_3.ogg", track(dreamy, 16), true}};  // about 55 s
}

// Saves whatever it can: a failed file is logged and turns the result false, but the others are
// still attempted.
bool writeSoundSet(const std::string& folder) {
    bool ok = true;
    auto save = [&](const NamedSound& n) {
        // The file name's ending picks the encoder, so a new entry must be named .ogg to be
        // compressed; any other name gets WAV data.
        const bool ogg = n.file.ends_with(".ogg");
        const auto bytes = ogg ? encodeOgg(n.sound, 0.1f) : encodeWav(n.sound);
        const std::string path = (std::filesystem::path(folder) / n.file).string();
        // An empty buffer is how encodeOgg reports failure, so it is caught before an empty file
        // is written.
        if (bytes.empty() || !writeFile(path, bytes)) {
            engine::Log::error("cannot write {}", path);
            ok = false;
        }
    };
    for (const NamedSound& n : makeSoundEffects()) save(n);
    for (const NamedSound& n : makeMusicTracks()) save(n);
    return ok;
}

}  // namespace hueworks::picturemaker
