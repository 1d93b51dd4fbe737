#pragma once
// Where the format readers put an image: the size from its header (checked against the limits, then
// the caller asks what size it wants), then its rows top to bottom as RGBA8, reduced on the way in.
// A reader that fails says why through fail(); stopped() is asked between rows (the caller's stop, and
// the time budget for a decode in this process).
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/ImageDecoder.h"
#include "engine/render/RowDownscaler.h"

namespace engine {

class ImageSink {
public:
    using Failure = ImageDecoder::Failure;

    ImageSink(const ImageDecoder::Options& options, std::string format);

    // The size the header declares: false (with the failure set) when it is over the limits.
    bool begin(int width, int height);
    // The size a reader that can decode at a reduced size may use: at least the size asked for.
    ImageDecoder::Size wanted() const { return wanted_; }
    // The decoded image's size, when a reader reduces before the rows come (JPEG, WebP).
    void setRowSize(int width, int height);
    void addRow(const std::uint8_t* rgba);
    bool stopped();

    // False, so readers can `return sink.fail(...)`; the first failure is kept.
    bool fail(Failure::Kind kind, std::string detail);
    const std::string& format() const { return failure_.format; }

    std::optional<ImageDecoder::Image> finish(ImageDecoder::Failure* why);

private:
    const ImageDecoder::Options& options_;
    Failure failure_;
    ImageDecoder::Size wanted_;
    std::optional<RowDownscaler> rows_;
    int stopCheck_ = 0;
    std::chrono::steady_clock::time_point deadline_;
};

// The readers: each returns false with the failure in the sink.
bool readPng(std::span<const std::uint8_t> bytes, ImageSink& sink);
bool readJpeg(std::span<const std::uint8_t> bytes, ImageSink& sink);
bool readGif(std::span<const std::uint8_t> bytes, ImageSink& sink);
bool readWebp(std::span<const std::uint8_t> bytes, ImageSink& sink);
bool readBmp(std::span<const std::uint8_t> bytes, ImageSink& sink);

}  // namespace engine
