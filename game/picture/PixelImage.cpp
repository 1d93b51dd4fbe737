/*
 * Image operations over one row-by-row pixel array: flips, crops, block scaling, alpha blending
 * and two resizes. Apart from the blend, which writes into its own image, the operations build a
 * new image and leave the source alone. New images start transparent black, so pixels that a crop
 * or resize does not write stay clear. The area resize first works out weights per output column
 * and row, then adds up rows, then columns, and divides by alpha at the end.
 */
#include "game/picture/PixelImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hueworks {

// A negative size becomes 0, so the image is empty and the pixel array still has width times
// height entries. The array is sized from the clamped members, which are declared before it and so
// are ready first.
PixelImage::PixelImage(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

PixelImage PixelImage::mirrored() const {
    PixelImage out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.set(width_ - 1 - x, y, at(x, y));
    return out;
}

// The rectangle may hang over any edge, with x0 or y0 negative too; cells outside this image stay
// transparent black, so the result still measures w by h.
PixelImage PixelImage::cropped(int x0, int y0, int w, int h) const {
    PixelImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (contains(x0 + x, y0 + y)) out.set(x, y, at(x0 + x, y0 + y));
    return out;
}

void PixelImage::opaqueBounds(int& bx, int& by, int& bw, int& bh, std::uint8_t alphaAbove) const {
    // The bounds start inside out, so the first matching pixel sets all four. The test is strict:
    // with a threshold of 0 a pixel of alpha 1 counts, and with 255 nothing does.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).a > alphaAbove) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // maxX still at -1 means no pixel passed, and the outputs become 0 rather than a negative
    // size.
    if (maxX < 0) {
        bx = by = bw = bh = 0;
        return;
    }
    // Both ends are inside the rectangle, hence the + 1: columns 3 to 5 give a width of 3.
    bx = minX, by = minY, bw = maxX - minX + 1, bh = maxY - minY + 1;
}

Color32 blendPixel(Color32 under, Color32 over) {
    const int a = over.a;
    // The two ends of the range skip the arithmetic: an opaque pixel replaces what is under it,
    // and a clear one leaves it as it was, its alpha included.
    if (a == 255) return over;
    if (a == 0) return under;
    const int ua = under.a;
    const int outA = a + ua * (255 - a) / 255;
    if (outA == 0) return Color32{0, 0, 0, 0};
    auto mix = [&](int o, int u) {
        return static_cast<std::uint8_t>((o * a + u * ua * (255 - a) / 255) / outA);
    };
    return Color32{mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
                   static_cast<std::uint8_t>(outA)};
}

void PixelImage::blendOver(const PixelImage& src, int x0, int y0) {
    // Source pixels that land outside this image are skipped, so x0 and y0 may be negative or past
    // the edges.
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (contains(x0 + x, y0 + y)) set(x0 + x, y0 + y, blendPixel(at(x0 + x, y0 + y), src.at(x, y)));
}

PixelImage PixelImage::upscaled(int factor) const {
    factor = std::max(factor, 1);
    PixelImage out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.set(x, y, at(x / factor, y / factor));
    return out;
}

namespace {

// The source columns (or rows) each output column covers and how much of each, in 1/64 of a pixel:
// area weights factor into a horizontal and a vertical part, so the resize runs as two passes of one
// dimension each. In whole numbers, so a patch of one colour comes out exactly that colour.
struct Span {
    int first = 0;
    std::vector<std::uint32_t> weights;
    std::uint64_t total = 0;
};

// Five pixels into two give a scale of 2.5: output 0 covers 0 to 2.5 with weights 64, 64, 32, and
// output 1 starts at pixel 2 with 32, 64, 64. target must be above 0, which the caller ensures by
// returning early for an empty output.
std::vector<Span> spansOf(int source, int target) {
    std::vector<Span> spans(static_cast<std::size_t>(target));
    const double scale = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        // The cap at source keeps a rounding error in the last span from reaching one pixel past
        // the end.
        const double lo = i * scale, hi = std::min<double>(source, (i + 1) * scale);
        Span& s = spans[i];
        s.first = static_cast<int>(lo);
        for (int p = s.first; p < hi; ++p) {
            const double overlap = std::min<double>(p + 1, hi) - std::max<double>(p, lo);
            s.weights.push_back(static_cast<std::uint32_t>(std::lround(overlap * 64)));
            s.total += s.weights.back();
        }
    }
    return spans;
}

// Division rounded half up in whole numbers: 7 over 2 gives (14 + 2) / 4 = 4. den must not be 0.
std::uint8_t rounded(std::uint64_t num, std::uint64_t den) {
    return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (2 * num + den) / (2 * den)));
}

}  // namespace

PixelImage resampleArea(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    if (src.empty() || out.empty()) return out;
    const std::vector<Span> columns = spansOf(src.width(), width), rows = spansOf(src.height(), height);
    // Premultiplied by alpha, so transparent pixels lend no colour; one output row at a time. Rows add up
    // in 32 bits, which hold 256 rows of the largest products, then into 64.
    constexpr std::size_t kRowsPerChunk = 256;
    // Four sums per source column: red, green and blue times alpha, then alpha itself.
    std::vector<std::uint64_t> line(static_cast<std::size_t>(src.width()) * 4);
    std::vector<std::uint32_t> chunk(line.size());
    for (int y = 0; y < height; ++y) {
        std::fill(line.begin(), line.end(), 0);
        const Span& rowSpan = rows[y];
        // The largest product is 64 * 255 * 255 = 4161600, and 256 of them make about 1.07
        // billion, which fits 32 bits. Taller spans are split into chunks for that reason.
        for (std::size_t k0 = 0; k0 < rowSpan.weights.size(); k0 += kRowsPerChunk) {
            std::fill(chunk.begin(), chunk.end(), 0);
            for (std::size_t k = k0; k < std::min(rowSpan.weights.size(), k0 + kRowsPerChunk); ++k) {
                const std::uint32_t wy = rowSpan.weights[k];
                const Color32* px = &src.pixels()[static_cast<std::size_t>(rowSpan.first + k) * src.width()];
                std::uint32_t* acc = chunk.data();
                for (int x = 0; x < src.width(); ++x, acc += 4) {
                    const std::uint32_t wa = wy * px[x].a;
                    acc[0] += wa * px[x].r, acc[1] += wa * px[x].g, acc[2] += wa * px[x].b, acc[3] += wa;
                }
            }
            for (std::size_t i = 0; i < line.size(); ++i) line[i] += chunk[i];
        }
        for (int x = 0; x < width; ++x) {
            const Span& colSpan = columns[x];
            std::uint64_t r = 0, g = 0, b = 0, a = 0;
            for (std::size_t k = 0; k < colSpan.weights.size(); ++k) {
                const std::uint64_t* acc = &line[(colSpan.first + k) * 4];
                const std::uint64_t wx = colSpan.weights[k];
                r += wx * acc[0], g += wx * acc[1], b += wx * acc[2], a += wx * acc[3];
            }
            // Nothing visible falls here: the pixel stays transparent black, and the divisions by
            // a below are avoided.
            if (a == 0) continue;
            // Colour is divided by the alpha sum, alpha by the sum of weights. An opaque white
            // pixel averaged with a clear one gives white at alpha 128 (127.5 rounded up), not
            // grey.
            out.set(x, y,
                    Color32{rounded(r, a), rounded(g, a), rounded(b, a),
                            rounded(a, colSpan.total * rowSpan.total)});
        }
    }
    return out;
}

PixelImage resampleNearest(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    if (src.empty()) return out;
    // The product is taken in 64 bits before dividing, and the result stays below the source size.
    // Two columns enlarged to five read 0, 0, 0, 1, 1.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y,
                    src.at(static_cast<int>(static_cast<long long>(x) * src.width() / out.width()),
                           static_cast<int>(static_cast<long long>(y) * src.height() / out.height())));
    return out;
}

}  // namespace hueworks
