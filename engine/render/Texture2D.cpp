/*
 * Keeps the pixels of one image and counts their changes, so an uploader can tell what to send
 * again. Whole-image edits end in changedAll(), which voids partial tracking, while setPixel()
 * grows one rectangle that takeChangesSince() hands over and resets. uniform() compares the same
 * revision to know when its cached answer is stale.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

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
    // Even an unchanged size clears the pixels and counts as a full change. The cast widens the
    // product before it can overflow int.
    pixels_.assign(static_cast<std::size_t>(width) * height, Color32(0, 0, 0, 0));
    changedAll();
}

// Only an uploader holding this very revision knows nothing else changed.
void Texture2D::changedAll() {
    // From revision 5 both counters become 6, so an uploader still holding 5 fails the match in
    // takeChangesSince() and gets the whole texture.
    ++revision_;
    trackedFrom_ = revision_;
    changed_ = {};
}

TexelRect Texture2D::takeChangesSince(std::uint64_t since) {
    // The rectangle is complete only for a caller whose revision is where tracking began. Taking
    // it moves that start, so a second uploader with an older revision gets everything.
    const TexelRect out = since == trackedFrom_ ? changed_ : TexelRect{0, 0, width_, height_};
    trackedFrom_ = revision_;
    changed_ = {};
    return out;
}

bool Texture2D::uniform(Color32* colour) const {
    if (uniformRevision_ != revision_) {
        uniformRevision_ = revision_;
        // An empty texture is never uniform, and the test also keeps front() from being read when
        // there are no pixels.
        uniform_ = !pixels_.empty() && std::all_of(pixels_.begin(), pixels_.end(),
                                                   [&](const Color32& c) { return c == pixels_.front(); });
        if (uniform_) uniformColour_ = pixels_.front();
    }
    if (uniform_ && colour) *colour = uniformColour_;
    return uniform_;
}

bool Texture2D::setPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::warning("texture '{}': setPixels32 got {} pixels, needs {}", name, pixels.size(),
                     pixels_.size());
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    changedAll();
    return true;
}

Color32 Texture2D::getPixel(int x, int y) const {
    if (!inside(x, y)) return Color32(0, 0, 0, 0);
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::setPixel(int x, int y, Color32 color) {
    if (!inside(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
    // Changes since the tracked revision grow one rectangle around them.
    if (changed_.empty()) {
        changed_ = {x, y, 1, 1};
    } else {
        // Merged through exclusive ends: {2, 3, 1, 1} plus pixel (5, 1) spans x 2 to 6 and y 1 to
        // 4, giving {2, 1, 4, 3}.
        const int x0 = std::min(x, changed_.x), y0 = std::min(y, changed_.y);
        const int x1 = std::max(x + 1, changed_.x + changed_.width),
                  y1 = std::max(y + 1, changed_.y + changed_.height);
        changed_ = {x0, y0, x1 - x0, y1 - y0};
    }
    ++revision_;
}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
    std::string error;
    auto image = PngCodec::decode(bytes, &error, PngCodec::RowOrder::BottomToTop);
    if (!image) {
        Log::warning("texture '{}': cannot decode image ({} bytes): {}", name, bytes.size(), error);
        return false;
    }
    width_ = image->width;
    height_ = image->height;
    pixels_ = std::move(image->pixels);
    changedAll();
    return true;
}

std::vector<std::uint8_t> Texture2D::encodeToPNG() const {
    if (width_ == 0 || height_ == 0) return {};
    return PngCodec::encode(width_, height_, pixels_.data(), PngCodec::RowOrder::BottomToTop);
}

}  // namespace engine
