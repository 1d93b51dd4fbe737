#pragma once
// A sound: samples in memory (interleaved floats) or a file the host's mixer decodes, with its
// length. The null mixer needs only the length.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    std::string path;            // a file for the host to decode; empty when the samples are in memory
    std::vector<float> samples;  // interleaved, -1..1
    int channels = 1;
    int frequency = 44100;

    // A silent clip of the given length (seconds; negative or non-finite become 0).
    static std::shared_ptr<AudioClip> withLength(std::string name, double seconds, int channels = 1,
                                                 int frequency = 44100);
    // A clip of these interleaved samples; bad channel counts or rates fall back to mono 44.1 kHz with a
    // warning.
    static std::shared_ptr<AudioClip> fromSamples(std::string name, std::vector<float> samples, int channels,
                                                  int frequency);

    // Sample frames (samples per channel).
    long long lengthSamples() const;
    // Seconds.
    double length() const;

private:
    long long frames_ = 0;
};

}  // namespace engine
