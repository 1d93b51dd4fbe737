#pragma once
// Mono sample buffers written as 16-bit PCM WAV or as Ogg Vorbis (libvorbisenc).
#include <cstdint>
#include <optional>
#include <vector>

namespace hueworks::picturemaker {

struct Sound {
    int rate = 22050;
    std::vector<float> samples;  // -1..1
};

std::vector<std::uint8_t> encodeWav(const Sound& sound);
// Variable bit rate at the given quality (-0.1 .. 1); empty on failure.
std::vector<std::uint8_t> encodeOgg(const Sound& sound, float quality);
// Decoders used to check the shipped files; nullopt for anything that is not a mono 16-bit WAV
// or a readable Ogg Vorbis stream.
std::optional<Sound> decodeWav(const std::vector<std::uint8_t>& bytes);
std::optional<Sound> decodeOgg(const std::vector<std::uint8_t>& bytes);

}  // namespace hueworks::picturemaker
