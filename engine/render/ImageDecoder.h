#pragma once
// Image files of the common formats (PNG, JPEG, BMP, GIF's first frame, WebP, ...) decoded to RGBA8
// through SDL2_image, which needs no window or video driver. Safe to call from any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/PngCodec.h"

namespace engine {

class ImageDecoder {
public:
    using Image = PngCodec::Image;  // rows top to bottom, each left to right

    // Bigger files are refused unread; bigger images are refused after decoding.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    static constexpr std::int64_t kMaxPixels = 50'000'000;

    // nullopt with a one-line reason a player can read: not an image, a damaged one, too big.
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // "PNG", "JPEG", "BMP", "GIF", "WebP", ... from the file's first bytes; "" when none is recognised.
    static std::string formatOf(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
