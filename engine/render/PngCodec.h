#pragma once
// PNG decoding and encoding through libpng's classic API. Pixel values come out exactly as stored:
// no gamma or colour-space conversion, because colour quantization downstream depends on them.
// Images of at most 256 colours are written with a palette, which decodes to the same pixels.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class PngCodec {
public:
    // Files wider or taller than this are refused before any pixel memory is taken.
    static constexpr int kMaxDimension = 16384;

    // The file stores rows top to bottom; textures keep them bottom to top.
    enum class RowOrder { TopToBottom, BottomToTop };

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;  // rows in the order asked for, each left to right
    };

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size from the header alone, so a caller can refuse a picture before any pixel is decoded.
    static std::optional<Size> readSize(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // Any colour type, bit depth and interlacing decodes to RGBA8. On failure returns nullopt and,
    // when error is given, a one-line reason.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                                       RowOrder order = RowOrder::TopToBottom);

    // Fast: one pass at the best zlib level. Smallest: tries several filter and deflate settings
    // and keeps the shortest file (for content written once and shipped).
    enum class Effort { Fast, Smallest };

    // Encodes width * height RGBA8 pixels whose rows come in the given order: with a palette (and
    // the fewest bits per index) when the image has at most 256 colours, as RGBA otherwise. Empty
    // on failure.
    static std::vector<std::uint8_t> encode(int width, int height, const Color32* pixels,
                                            RowOrder order = RowOrder::TopToBottom,
                                            Effort effort = Effort::Fast);
};

}  // namespace engine
