/*
 * Keeps an in-memory pixel grid whose vector length equals width_ times height_, a rule that the
 * indexing and the count check rely on. Size and pixels are replaced only after validation or
 * decoding succeeds, so a refused call leaves the old image as it was. Each accepted change raises
 * revision_, even when the new content equals the old.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

// Zero is allowed and gives an empty texture.
bool validSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= PngCodec::kMaxDimension && height <= PngCodec::kMaxDimension;
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    resize(width, height);
}

void Texture2D::resize(int width, int height) {
    if (!validSize(width, height)) {
        Log::warning("texture '{}': size {}x{} refused", name, width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // The cast widens the product to size_t, so it cannot overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32(0, 0, 0, 0));
    ++revision_;
}

bool Texture2D::setPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::warning("texture '{}': setPixels32 got {} pixels, needs {}", name, pixels.size(),
                     pixels_.size());
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    ++revision_;
    return true;
}

Color32 Texture2D::getPixel(int x, int y) const {
    if (!inside(x, y)) return Color32(0, 0, 0, 0);
    // With width 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Color32 color) {
    if (!inside(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    ++revision_;
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    // PNG stores its top row first, so the codec is asked for the bottom-up order used here.
    auto image = PngCodec::decode(bytes, &error, PngCodec::RowOrder::BottomToTop);
    if (!image) {
        Log::warning("texture '{}': cannot decode image ({} bytes): {}", name, bytes.size(), error);
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    ++revision_;
    return true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    return PngCodec::encode(width_, height_, pixels_.data(), PngCodec::RowOrder::BottomToTop);
}

}  // namespace engine
