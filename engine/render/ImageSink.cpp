/*
 * Receives an image row by row from a format reader and reduces it to the wanted size on the way.
 * A reader calls begin() first, then setRowSize() if its codec already reduces, then addRow() for
 * each row; finish() ends the decode. The steps share failure_: once it is set, stopped() returns
 * true and finish() gives no image.
 */
#include "engine/render/ImageSink.h"

#include <algorithm>

namespace engine {

// The time budget starts here, not at begin(). The options are held by reference and must outlive
// the sink.
ImageSink::ImageSink(const ImageDecoder::Options& options, std::string format)
    : options_(options),
      deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(ImageDecoder::kTimeBudgetSeconds)) {
    failure_.format = std::move(format);
}

bool ImageSink::begin(int width, int height) {
    failure_.width = width, failure_.height = height;
    if (width <= 0 || height <= 0) return fail(Failure::Kind::Damaged, "the header declares no pixels");
    // The product is taken in 64 bits. 16384×4096 is exactly the pixel limit and passes.
    if (width > ImageDecoder::kMaxSide || height > ImageDecoder::kMaxSide ||
        std::int64_t{width} * height > ImageDecoder::kMaxPixels)
        return fail(Failure::Kind::TooLarge, "the header declares " + std::to_string(width) + "x" +
                                                 std::to_string(height) + " pixels");
    wanted_ = {width, height};
    if (options_.sizeFor) {
        const ImageDecoder::Size asked = options_.sizeFor(width, height);
        if (asked.width <= 0 || asked.height <= 0) return fail(Failure::Kind::Stopped, "no size was wanted");
        // Each side is capped alone: 400×5000 asked of a 4000×3000 file gives 400×3000.
        wanted_ = {std::min(asked.width, width), std::min(asked.height, height)};
    }
    return true;
}

void ImageSink::setRowSize(int width, int height) {
    rows_.emplace(width, height, std::min(wanted_.width, width), std::min(wanted_.height, height));
}

void ImageSink::addRow(const std::uint8_t* rgba) {
    // A reader that does not reduce skips setRowSize(), so the header's size, stored by begin(),
    // is used.
    if (!rows_) setRowSize(failure_.width, failure_.height);
    rows_->addRow(rgba);
}

bool ImageSink::stopped() {
    if (failure_.kind != Failure::Kind::None) return true;
    // The callback and the clock are consulted on every sixteenth call only.
    if (++stopCheck_ % 16 != 0) return false;
    if (options_.stop && options_.stop()) return !fail(Failure::Kind::Stopped, "the decode was stopped");
    if (std::chrono::steady_clock::now() > deadline_)
        return !fail(Failure::Kind::TooSlow, "the decode ran out of time");
    return false;
}

bool ImageSink::fail(Failure::Kind kind, std::string detail) {
    if (failure_.kind == Failure::Kind::None) failure_.kind = kind, failure_.detail = std::move(detail);
    return false;
}

std::optional<ImageDecoder::Image> ImageSink::finish(ImageDecoder::Failure* why) {
    if (failure_.kind == Failure::Kind::None && (!rows_ || !rows_->done()))
        fail(Failure::Kind::Damaged, "the image ends before its last row");
    if (failure_.kind != Failure::Kind::None) {
        if (why) *why = failure_;
        return std::nullopt;
    }
    ImageDecoder::Image image;
    image.width = rows_->width();
    image.height = rows_->height();
    image.pixels = rows_->take();
    return image;
}

}  // namespace engine
