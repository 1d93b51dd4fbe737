/*
 * Turns frames of palette indices into GIF bytes held in memory. addFrame checks a frame and holds
 * it in pending_, so that repeats can extend its delay; writePending stores it once a different
 * frame or finish arrives, cut down to the rectangle that differs from shown_. The file is opened
 * by the first such write. Any giflib failure sets failed_, after which addFrame refuses frames
 * and finish returns nothing.
 */
#include "engine/render/GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// UserData is the encoder's bytes_, handed to EGifOpen in open(). giflib takes a return value
// other than length as a write error.
int writeToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// The smallest power of two (at least 2) giflib accepts as a colour-table size.
int tableSize(std::size_t colours) {
    // Five colours give 8; open() leaves the spare entries black.
    int n = 2;
    while (static_cast<std::size_t>(n) < colours) n *= 2;
    return n;
}

bool putLoopExtension(GifFileType* gif) {
    static const GifByteType kApp[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoopForever[] = {1, 0, 0};
    // The parts must go out in this order, and && stops at the first failure so that open() can
    // report giflib's error.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kApp, kApp) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

struct GifEncoder::File {
    GifFileType* gif = nullptr;
    // Closing still writes to bytes_, so bytes_ is declared before file_ in the encoder and is
    // destroyed after it.
    ~File() {
        int ignored = 0;
        if (gif) EGifCloseFile(gif, &ignored);
    }
};

GifEncoder::GifEncoder(int width, int height, std::vector<Color32> palette)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), palette_(std::move(palette)) {
    if (palette_.size() > 256) palette_.resize(256);
    // At least one colour must exist, because addFrame takes palette_.size() - 1 as the highest
    // index.
    if (palette_.empty()) palette_.push_back(Color32{0, 0, 0, 255});
}

// Defined here because unique_ptr needs the complete File to delete it.
GifEncoder::~GifEncoder() = default;

void GifEncoder::fail(int giflibCode) {
    failed_ = true;
    // Keeps the first message, so a later error while closing does not hide the cause.
    if (error_.empty()) error_ = GifErrorString(giflibCode);
}

bool GifEncoder::open() {
    // A handle that failed to open also passes this test; callers check failed_ before they get
    // here.
    if (file_) return true;
    int code = 0;
    file_ = std::make_unique<File>();
    file_->gif = EGifOpen(&bytes_, writeToVector, &code);
    if (!file_->gif) return fail(code), false;
    std::vector<GifColorType> colours(static_cast<std::size_t>(tableSize(palette_.size())),
                                      GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < palette_.size(); ++i)
        colours[i] = {palette_[i].r, palette_[i].g, palette_[i].b};
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    // Selects GIF89, the version that has the extension blocks used for looping and delays.
    EGifSetGifVersion(file_->gif, true);
    const bool ok = map && EGifPutScreenDesc(file_->gif, width_, height_, 8, 0, map) == GIF_OK &&
                    putLoopExtension(file_->gif);
    // giflib keeps its own copy of the map, so this one is freed whether or not the calls
    // succeeded.
    GifFreeMapObject(map);
    if (!ok) fail(file_->gif->Error);
    return ok;
}

bool GifEncoder::addFrame(std::span<const std::uint8_t> indices, int delay) {
    if (failed_ || width_ == 0 || height_ == 0 ||
        indices.size() != static_cast<std::size_t>(width_) * height_)
        return false;
    const auto top = static_cast<std::uint8_t>(palette_.size() - 1);
    if (std::any_of(indices.begin(), indices.end(), [top](std::uint8_t i) { return i > top; })) return false;
    delay = std::clamp(delay, 0, 65535);
    // The size check above makes both buffers equally long, which std::equal relies on. Two equal
    // frames with delays 40 and 50 become one of 90, capped at what the 16-bit delay field holds.
    if (!pending_.empty() && std::equal(indices.begin(), indices.end(), pending_.begin())) {
        pendingDelay_ = std::min(pendingDelay_ + delay, 65535);
        return true;
    }
    if (!writePending()) return false;
    pending_.assign(indices.begin(), indices.end());
    pendingDelay_ = delay;
    return true;
}

bool GifEncoder::writePending() {
    if (pending_.empty()) return true;
    if (!open()) return false;
    // The rectangle that differs from what is shown; the first frame is the whole picture.
    int x0 = 0, y0 = 0, x1 = width_ - 1, y1 = height_ - 1;
    if (!shown_.empty()) {
        // Starts inside out so that the first differing row sets all four edges. If row 2 differs
        // in columns 3 to 4 and row 5 in columns 1 to 3, the rectangle is columns 1 to 4, rows 2
        // to 5.
        x0 = width_, y0 = height_, x1 = -1, y1 = -1;
        // Rows compared whole first: most rows of a time-lapse frame are unchanged.
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* now = pending_.data() + static_cast<std::size_t>(y) * width_;
            const std::uint8_t* was = shown_.data() + static_cast<std::size_t>(y) * width_;
            if (std::memcmp(now, was, static_cast<std::size_t>(width_)) == 0) continue;
            // Neither scan needs a bound, since memcmp has shown that the row holds a difference.
            int first = 0, last = width_ - 1;
            while (now[first] == was[first]) ++first;
            while (now[last] == was[last]) --last;
            x0 = std::min(x0, first), x1 = std::max(x1, last), y0 = std::min(y0, y), y1 = y;
        }
    }
    if (x1 < 0) x0 = y0 = x1 = y1 = 0;  // nothing changed: a one-pixel frame still carries the delay
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;  // each frame paints over the last
    gcb.DelayTime = pendingDelay_;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    GifFileType* gif = file_->gif;
    bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof ext, ext) == GIF_OK &&
              EGifPutImageDesc(gif, x0, y0, w, h, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(w));
    for (int y = y0; ok && y <= y1; ++y) {
        // giflib takes a mutable row, so it gets a copy and pending_ stays intact to become
        // shown_.
        std::memcpy(row.data(), pending_.data() + static_cast<std::size_t>(y) * width_ + x0, row.size());
        ok = EGifPutLine(gif, row.data(), w) == GIF_OK;
    }
    if (!ok) return fail(gif->Error), false;
    ++written_;
    // The swap also hands the old shown_ buffer to pending_, whose capacity the next frame can
    // reuse.
    shown_.swap(pending_);
    pending_.clear();
    return true;
}

std::vector<std::uint8_t> GifEncoder::finish() {
    if (!failed_ && pending_.empty() && written_ == 0) error_ = "no frames", failed_ = true;
    // The result can be ignored because a failure sets failed_, which is tested below.
    if (!failed_) writePending();
    if (file_ && file_->gif) {
        int code = 0;
        // Closing writes the end of the file, so bytes_ is complete only after it.
        const int closed = EGifCloseFile(file_->gif, &code);  // frees the handle whatever the outcome
        // Keeps ~File from closing the handle a second time.
        file_->gif = nullptr;
        if (closed != GIF_OK) fail(code);
    }
    file_.reset();
    if (failed_) return {};
    return std::move(bytes_);
}

}  // namespace engine
