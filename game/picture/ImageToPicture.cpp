#include "game/picture/ImageToPicture.h"

#include <algorithm>
#include <cmath>

#include "game/picture/ColorQuantizer.h"
#include "game/picture/PictureRules.h"

namespace hueworks {

namespace {

constexpr int kMinShortSide = 4;

PixelImage resized(const PixelImage& source, int w, int h) {
    if (w >= source.width() && h >= source.height()) return resampleNearest(source, w, h);
    return resampleArea(source, w, h);
}

}  // namespace

ImportSettings ImportSettings::clamped() const {
    return {std::clamp(grid, kMinGrid, kMaxGrid), std::clamp(colours, kMinColours, kMaxColours)};
}

void ImageToPicture::pictureSize(int w, int h, int grid, int& outW, int& outH) {
    w = std::max(w, 1), h = std::max(h, 1);
    const int longSide = std::max(w, h), shortSide = std::min(w, h);
    const int scaledShort =
        std::clamp(static_cast<int>(std::lround(static_cast<double>(shortSide) * grid / longSide)),
                   std::min(kMinShortSide, grid), grid);
    outW = w >= h ? grid : scaledShort;
    outH = w >= h ? scaledShort : grid;
}

PixelImage ImageToPicture::onWhite(const PixelImage& image) {
    PixelImage out(image.width(), image.height());
    for (std::size_t i = 0; i < image.pixels().size(); ++i) {
        const Color32 c = image.pixels()[i];
        const int a = c.a;
        auto mix = [a](int v) { return static_cast<std::uint8_t>((v * a + 255 * (255 - a) + 127) / 255); };
        out.pixels()[i] = Color32{mix(c.r), mix(c.g), mix(c.b), 255};
    }
    return out;
}

PixelImage ImageToPicture::fitted(const PixelImage& source, int maxW, int maxH) {
    if (source.empty() || maxW <= 0 || maxH <= 0) return {};
    const double scale =
        std::min(static_cast<double>(maxW) / source.width(), static_cast<double>(maxH) / source.height());
    const int w = std::max(1, static_cast<int>(std::lround(source.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height() * scale)));
    return onWhite(resized(source, w, h));
}

ConvertedPicture ImageToPicture::convert(const PixelImage& source, ImportSettings settings) {
    ConvertedPicture out;
    if (source.empty()) {
        out.errors.push_back("the image is empty");
        return out;
    }
    settings = settings.clamped();
    int w = 0, h = 0;
    pictureSize(source.width(), source.height(), settings.grid, w, h);
    // Scale first: the colours are then chosen among the pixels the player will paint.
    const PixelImage small = onWhite(resized(source, w, h));
    out.picture = conformPicture(ColorQuantizer::quantize(small, settings.colours));
    out.errors = checkPicture(out.picture);
    return out;
}

}  // namespace hueworks
