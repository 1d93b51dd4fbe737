/*
 * Turns source rows into weighted sums and writes an output row as soon as its last source row is
 * in. The constructor works out which source pixels feed which output column and row; addRow()
 * squeezes a row sideways into reduced_, spreads it over the two pending output rows, and calls
 * emit() when the upper one is complete. Rows must come in order, since rowsIn_ alone tells which
 * one has arrived. take() comes last, because it moves the pixels out.
 */
#include "engine/render/RowDownscaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Both source sides must be at least 1 for the clamps to be valid. The spans read the clamped
// sizes, so dstW_ and dstH_ must stay declared before columns_ and rows_.
RowDownscaler::RowDownscaler(int srcWidth, int srcHeight, int dstWidth, int dstHeight)
    : srcW_(srcWidth),
      srcH_(srcHeight),
      dstW_(std::clamp(dstWidth, 1, srcWidth)),
      dstH_(std::clamp(dstHeight, 1, srcHeight)),
      columns_(spans(srcW_, dstW_)),
      rows_(spans(srcH_, dstH_)),
      reduced_(dstW_),
      out_(static_cast<std::size_t>(dstW_) * dstH_, Color32{0, 0, 0, 0}) {
    pending_[0].assign(dstW_, {});
    pending_[1].assign(dstW_, {});
}

// Shrinking 5 to 2 gives a scale of 2.5: output 0 takes pixels 0 to 2 with shares 1 and 0.5 at the
// ends, output 1 takes 2 to 4 with 0.5 and 1. Pixel 2 is split between them.
std::vector<RowDownscaler::Span> RowDownscaler::spans(int src, int dst) {
    std::vector<Span> out(dst);
    const double scale = static_cast<double>(src) / dst;
    for (int i = 0; i < dst; ++i) {
        const double from = i * scale, to = (i + 1) * scale;
        Span& s = out[i];
        s.first = static_cast<int>(from);
        s.last = std::min(static_cast<int>(std::ceil(to)) - 1, src - 1);
        s.firstShare = std::min<double>(s.first + 1, to) - std::max<double>(s.first, from);
        s.lastShare = s.last == s.first ? s.firstShare : to - s.last;
    }
    return out;
}

void RowDownscaler::reduceRow(const std::uint8_t* rgba) {
    auto add = [rgba](Sums& s, int x, double share) {
        const std::uint8_t* p = rgba + static_cast<std::size_t>(x) * 4;
        // Colour is weighted by alpha as well as by share; area counts the share alone, so emit()
        // can average alpha separately.
        const double wa = share * p[3];
        s.r += p[0] * wa, s.g += p[1] * wa, s.b += p[2] * wa, s.a += wa, s.area += share;
    };
    for (int x = 0; x < dstW_; ++x) {
        const Span& c = columns_[x];
        Sums s;
        add(s, c.first, c.firstShare);
        if (c.last != c.first) {
            // Whole pixels in between: integer sums, the bulk of a big shrink.
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (const std::uint8_t* p = rgba + (c.first + 1) * std::size_t{4};
                 p < rgba + c.last * std::size_t{4}; p += 4)
                r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3];
            s.r += static_cast<double>(r), s.g += static_cast<double>(g), s.b += static_cast<double>(b);
            s.a += static_cast<double>(a), s.area += c.last - c.first - 1;
            add(s, c.last, c.lastShare);
        }
        reduced_[x] = s;
    }
}

void RowDownscaler::addRow(const std::uint8_t* rgba) {
    // Surplus rows are dropped; past the last one, pendingRow_ would index beyond rows_.
    if (done()) return;
    const int y = rowsIn_++;
    // A plain copy also keeps the colour of fully transparent pixels, which emit() would leave at
    // zero.
    if (dstW_ == srcW_ && dstH_ == srcH_) {
        Color32* row = out_.data() + static_cast<std::size_t>(y) * dstW_;
        for (int x = 0; x < dstW_; ++x, rgba += 4) row[x] = Color32{rgba[0], rgba[1], rgba[2], rgba[3]};
        return;
    }
    reduceRow(rgba);
    // An output row spans at least one source row, so a source row can touch two output rows at
    // most.
    for (int k = 0; k < 2 && pendingRow_ + k < dstH_; ++k) {
        const Span& r = rows_[pendingRow_ + k];
        if (y < r.first || y > r.last) continue;
        const double share = y == r.first ? r.firstShare : (y == r.last ? r.lastShare : 1.0);
        for (int x = 0; x < dstW_; ++x) {
            Sums& s = pending_[k][x];
            const Sums& in = reduced_[x];
            s.r += in.r * share, s.g += in.g * share, s.b += in.b * share, s.a += in.a * share;
            s.area += in.area * share;
        }
    }
    if (y == rows_[pendingRow_].last) {
        emit(pendingRow_++);
        // The lower row's partial sums become the current ones, and the slot behind them starts
        // again from zero.
        std::swap(pending_[0], pending_[1]);
        pending_[1].assign(dstW_, {});
    }
}

void RowDownscaler::emit(int row) {
    Color32* out = out_.data() + static_cast<std::size_t>(row) * dstW_;
    for (int x = 0; x < dstW_; ++x) {
        const Sums& s = pending_[0][x];
        // Without alpha there is no colour to divide out, so the pixel stays transparent.
        if (s.a <= 0 || s.area <= 0) continue;
        auto channel = [](double v) { return static_cast<std::uint8_t>(std::lround(v)); };
        // An opaque red pixel averaged with a transparent one stays red 255, with alpha 255 / 2
        // rounded to 128.
        out[x] = Color32{channel(s.r / s.a), channel(s.g / s.a), channel(s.b / s.a), channel(s.a / s.area)};
    }
}

}  // namespace engine
