#include "game/picture/PixelImage.h"

#include <algorithm>
#include <cmath>

namespace hueworks {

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

PixelImage PixelImage::cropped(int x0, int y0, int w, int h) const {
    PixelImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (contains(x0 + x, y0 + y)) out.set(x, y, at(x0 + x, y0 + y));
    return out;
}

void PixelImage::opaqueBounds(int& bx, int& by, int& bw, int& bh, std::uint8_t alphaAbove) const {
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (at(x, y).a > alphaAbove) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) {
        bx = by = bw = bh = 0;
        return;
    }
    bx = minX, by = minY, bw = maxX - minX + 1, bh = maxY - minY + 1;
}

Color32 blendPixel(Color32 under, Color32 over) {
    const int a = over.a;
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

PixelImage resampleArea(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    const double sx = static_cast<double>(src.width()) / width,
                 sy = static_cast<double>(src.height()) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            for (int py = static_cast<int>(y0); py < std::ceil(y1) && py < src.height(); ++py)
                for (int px = static_cast<int>(x0); px < std::ceil(x1) && px < src.width(); ++px) {
                    const double w = (std::min<double>(px + 1, x1) - std::max<double>(px, x0)) *
                                     (std::min<double>(py + 1, y1) - std::max<double>(py, y0));
                    const Color32 c = src.at(px, py);
                    const double wa = w * c.a;
                    r += c.r * wa, g += c.g * wa, b += c.b * wa, a += wa, area += w;
                }
            if (a <= 0 || area <= 0) continue;
            out.set(x, y,
                    Color32{static_cast<std::uint8_t>(std::lround(r / a)),
                            static_cast<std::uint8_t>(std::lround(g / a)),
                            static_cast<std::uint8_t>(std::lround(b / a)),
                            static_cast<std::uint8_t>(std::lround(a / area))});
        }
    return out;
}

PixelImage resampleNearest(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    if (src.empty()) return out;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y,
                    src.at(static_cast<int>(static_cast<long long>(x) * src.width() / out.width()),
                           static_cast<int>(static_cast<long long>(y) * src.height() / out.height())));
    return out;
}

}  // namespace hueworks
