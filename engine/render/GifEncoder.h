#pragma once
// Animated GIFs through giflib: one global palette of up to 256 colours, frames of palette indices,
// looping forever. A frame stores only the rectangle that changed since the last one, and a frame
// equal to the last one lengthens its delay instead of being stored again.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class GifEncoder {
public:
    // Palettes longer than 256 colours are cut; alpha is ignored (GIF frames here are opaque).
    GifEncoder(int width, int height, std::vector<Color32> palette);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // indices: width * height palette indices, rows top to bottom; delay in hundredths of a second.
    // False (and the frame dropped) for a wrong size or an index outside the palette.
    bool addFrame(std::span<const std::uint8_t> indices, int delayCentiseconds);
    // Frames stored so far, the one held back included.
    int frameCount() const { return written_ + (pending_.empty() ? 0 : 1); }
    // The file's bytes; empty with error() set on failure. The encoder is spent afterwards.
    std::vector<std::uint8_t> finish();
    const std::string& error() const { return error_; }

private:
    struct File;
    bool open();
    bool writePending();
    void fail(int giflibCode);

    int width_, height_;
    std::vector<Color32> palette_;
    std::vector<std::uint8_t> bytes_;    // the file so far
    std::unique_ptr<File> file_;         // open while frames are added
    std::vector<std::uint8_t> shown_;    // what a viewer shows after the frames written so far
    std::vector<std::uint8_t> pending_;  // the newest frame, held back in case the next one equals it
    int pendingDelay_ = 0;
    int written_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
