#pragma once
// Image files from outside (PNG, JPEG, BMP, GIF's first frame, WebP) decoded to RGBA8 under bounds: the
// header is read first and an image over the size limits is refused before any pixel is decoded; the
// pixels come at the size the caller asks for, reduced while they are read; decode() runs the decoder
// in a child process under a memory and time budget, so a damaged file that crashes or hangs a codec
// costs the caller a refusal, never the program. Safe to call from any thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/render/PngCodec.h"

namespace engine {

class ImageDecoder {
public:
    using Image = PngCodec::Image;  // rows top to bottom, each left to right
    using Size = PngCodec::Size;

    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;  // bigger files are refused unread
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = std::int64_t{64} << 20;
    static constexpr int kTimeBudgetSeconds = 10;
    static constexpr std::size_t kMemoryBudgetBytes = std::size_t{512} << 20;  // the child's address space

    struct Failure {
        enum class Kind {
            None,
            Empty,
            FileTooBig,
            NotAnImage,
            TooLarge,
            Damaged,
            TooSlow,
            NoMemory,
            Stopped
        };
        Kind kind = Kind::None;
        std::string format;         // "PNG", "JPEG", ... once recognised
        int width = 0, height = 0;  // the size the header declares, for TooLarge
        std::string detail;         // what the codec said, for the log
        // One sentence for the player: "This GIF is damaged.", "This image is 30000×30000: the largest is
        // 16384."
        std::string message() const;
    };

    struct Options {
        // Given the size the file declares, the size wanted: the image is reduced by area averaging to
        // at most this on each side (never enlarged). Unset: the full size.
        std::function<Size(int width, int height)> sizeFor;
        // Asked every few milliseconds; true ends the decode (Failure::Kind::Stopped).
        std::function<bool()> stop;
    };

    // In a child process (the program "hueworks-decoder" beside this one); in this process, with a log
    // line, when the helper cannot be found or started.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, const Options& options = {},
                                       Failure* why = nullptr);
    // In this process: what the child runs, and what the fuzz targets call.
    static std::optional<Image> decodeHere(std::span<const std::uint8_t> bytes, const Options& options = {},
                                           Failure* why = nullptr);
    // "PNG", "JPEG", "BMP", "GIF", "WebP" from the file's first bytes; "" when none is recognised.
    static std::string formatOf(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
