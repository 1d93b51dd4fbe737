/*
 * Converts a source image in a fixed order: the picture size comes first, then the test of the
 * top-right corner that decides on a frame, then scaling, and only then smoothing and the choice
 * of colours. The colour steps therefore work on final cells, not on source pixels. The finished
 * cells are copied into a white picture, at an offset of one when framed, and the picture rules
 * are run on the result. The same scaling and compositing helpers serve the preview and the colour
 * advice.
 */
#include "game/picture/ImageToPicture.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game/picture/ColorQuantizer.h"
#include "game/picture/EdgePreservingSmoothing.h"
#include "game/picture/GridColor.h"
#include "game/picture/PictureRules.h"
#include "game/picture/SmallRegions.h"

namespace hueworks {

namespace {

constexpr int kMinShortSide = 4;
constexpr int kAdviceSide = 64;  // the colour count is judged on the image at this size

PixelImage resized(const PixelImage& source, int w, int h) {
    // Nearest sampling is used only when neither side shrinks; if just one side does, the area
    // resampling handles both.
    if (w >= source.width() && h >= source.height()) return resampleNearest(source, w, h);
    return resampleArea(source, w, h);
}

bool hasAtMostColours(const PixelImage& image, int colours) {
    std::unordered_set<std::uint32_t> seen;
    for (const Color32& c : image.pixels()) {
        seen.insert((std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b);
        // Stops at the first colour over the limit, so the set stays small even for a large photo.
        if (static_cast<int>(seen.size()) > colours) return false;
    }
    return true;
}

// What the top-right cell of the source scaled to w × h about looks like: the source pixels under it.
Color32 topRightCell(const PixelImage& source, int w, int h) {
    // The column start rounds down and the row end rounds up, so at least one source pixel is
    // covered. A 100 x 100 source at 48 x 48 gives x0 = 47 * 100 / 48 = 97 and y1 = 147 / 48 = 3:
    // columns 97 to 99, rows 0 to 2.
    const int x0 = std::min(source.width() - 1, (w - 1) * source.width() / w);
    const int y1 = std::max(1, (source.height() + h - 1) / h);
    return ImageToPicture::onWhite(resampleArea(source.cropped(x0, 0, source.width() - x0, y1), 1, 1))
        .at(0, 0);
}

// The image's cells in their palette colours, smoothed and tidied as the detail level asks.
PixelImage painted(const PixelImage& photo, int colours, ImportDetail detail, bool pinTopRight) {
    const DetailLevel level = detailLevel(detail);
    // An image that has no more colours than asked (pixel art) is flat already: nothing to smooth.
    const bool flat = hasAtMostColours(photo, colours);
    PixelImage smooth = flat ? photo : smoothKeepingEdges(photo, level.smoothingRadius, level.smoothingRange);
    // The smoothing may have blended the corner with its neighbours, so it is made white again
    // before the colours are chosen.
    if (pinTopRight) smooth.set(photo.width() - 1, 0, kWhite);
    QuantizedImage q = ColorQuantizer::quantize(smooth, colours);
    if (!flat) {
        // The last value is the index of the pinned top-right cell in row order, or -1 when a
        // frame supplies the white.
        mergeSmallRegions(q, smooth,
                          {level.minRegion, level.keepContrast, pinTopRight ? photo.width() - 1 : -1});
        // Merging has changed which cells share a label, so this comes after it, and it takes the
        // unsmoothed photo.
        ColorQuantizer::refitPalette(q, photo);
    }
    PixelImage out(photo.width(), photo.height());
    for (std::size_t i = 0; i < q.labels.size(); ++i) out.pixels()[i] = q.palette[q.labels[i]];
    return out;
}

}  // namespace

void ImageToPicture::pictureSize(int w, int h, int grid, int& outW, int& outH) {
    w = std::max(w, 1), h = std::max(h, 1);
    const int longSide = std::max(w, h), shortSide = std::min(w, h);
    // 1920 x 1080 on a grid of 48 gives 1080 * 48 / 1920 = 27; 1000 x 50 gives 2 and is raised to
    // 4. The inner min keeps the lower bound from passing the upper one when grid is below 4,
    // which std::clamp requires.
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
        // Adding 127 rounds to nearest: black at alpha 128 gives (255 * 127 + 127) / 255 = 127,
        // while alpha 255 returns v unchanged.
        auto mix = [a](int v) { return static_cast<std::uint8_t>((v * a + 255 * (255 - a) + 127) / 255); };
        out.pixels()[i] = Color32{mix(c.r), mix(c.g), mix(c.b), 255};
    }
    return out;
}

PixelImage ImageToPicture::fitted(const PixelImage& source, int maxW, int maxH) {
    if (source.empty() || maxW <= 0 || maxH <= 0) return {};
    // The tighter side sets the scale: 400 x 200 in a 100 x 100 box takes 0.25 and becomes 100 x
    // 50. A very thin side is kept at one pixel or more.
    const double scale =
        std::min(static_cast<double>(maxW) / source.width(), static_cast<double>(maxH) / source.height());
    const int w = std::max(1, static_cast<int>(std::lround(source.width() * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(source.height() * scale)));
    return onWhite(resized(source, w, h));
}

int ImageToPicture::recommendedColours(const PixelImage& source) {
    if (source.empty()) return ImportSettings::kDefaultColours;
    int w = 0, h = 0;
    // The size is fixed, so the advice does not change with the grid the player picks.
    pictureSize(source.width(), source.height(), kAdviceSide, w, h);
    return ColorQuantizer::recommendedColours(onWhite(resized(source, w, h)), ImportSettings::kMinColours + 2,
                                              ImportSettings::kMaxColours);
}

ConvertedPicture ImageToPicture::convert(const PixelImage& source, ImportSettings settings) {
    ConvertedPicture out;
    if (source.empty()) {
        out.errors.push_back("the image is empty");
        return out;
    }
    // Clamping must come first: the sizes below rely on a grid of at least 16, which with the
    // minimum short side leaves two cells inside a frame.
    settings = settings.clamped();
    out.colours = settings.colours == ImportSettings::kRecommendedColours ? recommendedColours(source)
                                                                          : settings.colours;
    int w = 0, h = 0;
    pictureSize(source.width(), source.height(), settings.grid, w, h);
    // The corner is judged at the full w x h, before the frame takes its two columns and rows; a
    // 48 x 27 picture then holds a 46 x 25 photo.
    const bool framed = !isGridWhite(topRightCell(source, w, h));
    out.photo = framed ? PhotoArea{1, 1, w - 2, h - 2} : PhotoArea{0, 0, w, h};
    // Scale first: the colours are then chosen among the pixels the player will paint.
    PixelImage photo = onWhite(resized(source, out.photo.width, out.photo.height));
    if (!framed) photo.set(photo.width() - 1, 0, kWhite);  // white to the eye already, white to the game too
    const PixelImage cells = painted(photo, out.colours, settings.detail, !framed);
    out.picture = PixelImage(w, h, kWhite);
    for (int y = 0; y < cells.height(); ++y)
        for (int x = 0; x < cells.width(); ++x)
            out.picture.set(out.photo.x + x, out.photo.y + y, cells.at(x, y));
    out.errors = checkPicture(out.picture);
    return out;
}

}  // namespace hueworks
