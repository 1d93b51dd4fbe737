/*
 * Converts a source image of any size into a small picture of grid colours. The steps run in a
 * fixed order: flatten() crops and removes transparency, the palette is reduced, downscale() lets
 * the source pixels vote for each cell, the result is centred on a background canvas, rims are
 * darkened if asked, and finish() snaps the colours and paints the white frame. The palette has to
 * shrink before the vote, since many near-equal shades would split it. No state is kept between
 * calls.
 */
#include "tools/picturemaker/PictureConverter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/picture/GridColor.h"
#include "game/picture/PaletteReducer.h"

namespace hueworks::picturemaker {

namespace {

// Against a single other colour, white needs more than 4/7 of a cell to win: at half and half it
// scores 0.375 to 0.5 and loses.
constexpr double kWhiteVoteWeight = 0.75;
constexpr std::uint8_t kAlphaCut = 128;

PixelImage flatten(const PixelImage& source, const ConvertOptions& o) {
    int bx = 0, by = 0, bw = 0, bh = 0;
    source.opaqueBounds(bx, by, bw, bh, 24);
    // With no bounds found the whole source is kept. Cropping makes the subject itself, not its
    // empty surroundings, fill the picture later.
    PixelImage cut = bw > 0 ? source.cropped(bx, by, bw, bh) : source;
    if (o.mirror) cut = cut.mirrored();
    // Edge pixels are either in or out: blended halos would become stray pale cells.
    PixelImage flat(cut.width(), cut.height(), o.background);
    for (int y = 0; y < cut.height(); ++y)
        for (int x = 0; x < cut.width(); ++x) {
            Color32 c = cut.at(x, y);
            // A pixel with alpha 127 is dropped and shows the background; one with 128 is kept and
            // becomes fully opaque.
            if (c.a < kAlphaCut) continue;
            if (o.hueShift != 0) c = rotateHue(c, o.hueShift);
            flat.set(x, y, Color32{c.r, c.g, c.b, 255});
        }
    return flat;
}

}  // namespace

Color32 rotateHue(Color32 c, int degrees) {
    const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    // The limit is about 20 of 255 levels between the strongest and weakest channel.
    if (d < 0.08) return c;  // greys, whites and blacks keep their look
    // Hue in sixths of a circle, from -1 to 5; the 720 added below lifts negative values before
    // fmod. Pure red turned by 120 degrees gives h = 2 and x = 0, so case 2 yields pure green.
    double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    h = std::fmod(h * 60.0 + degrees + 720.0, 360.0) / 60.0;
    const double x = d * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double rr = 0, gg = 0, bb = 0;
    switch (static_cast<int>(h)) {
        case 0:
            rr = d, gg = x;
            break;
        case 1:
            rr = x, gg = d;
            break;
        case 2:
            gg = d, bb = x;
            break;
        case 3:
            gg = x, bb = d;
            break;
        case 4:
            rr = x, bb = d;
            break;
        default:
            rr = d, bb = x;
            break;
    }
    // The smallest channel was left out of rr, gg and bb and is added back here, so lightness and
    // strength of colour stay as they were.
    auto to8 = [&](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v + mn, 0.0, 1.0) * 255));
    };
    return Color32{to8(rr), to8(gg), to8(bb), c.a};
}

PixelImage PictureConverter::downscale(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    const double sx = static_cast<double>(src.width()) / width,
                 sy = static_cast<double>(src.height()) / height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::map<ColorKey, std::pair<double, Color32>> votes;
            // The box of source pixels behind one target pixel, with fractional limits. Scaling 5
            // to 2 makes it 2.5 wide, so the first target takes pixels 0 and 1 whole and half of
            // pixel 2.
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            // The second condition stops at the image's edge should rounding push y1 slightly past
            // it.
            for (int py = static_cast<int>(y0); py < std::ceil(y1) && py < src.height(); ++py) {
                const double wy = std::min<double>(py + 1, y1) - std::max<double>(py, y0);
                for (int px = static_cast<int>(x0); px < std::ceil(x1) && px < src.width(); ++px) {
                    const double wx = std::min<double>(px + 1, x1) - std::max<double>(px, x0);
                    const Color32 c = src.at(px, py);
                    auto& vote = votes[ColorKey(c)];
                    vote.first += wx * wy * (isGridWhite(c) ? kWhiteVoteWeight : 1.0);
                    vote.second = c;
                }
            }
            // On a tie the first entry in map order wins, so the result does not depend on the
            // order in which pixels were visited.
            auto best = std::max_element(votes.begin(), votes.end(), [](const auto& a, const auto& b) {
                return a.second.first < b.second.first;
            });
            out.set(x, y, best == votes.end() ? kWhite : best->second.second);
        }
    }
    return out;
}

PixelImage PictureConverter::finish(const PixelImage& picture) {
    PixelImage out(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == picture.width() - 1 || y == picture.height() - 1;
            out.set(x, y, edge ? kWhite : snapColor(picture.at(x, y)));
        }
    return out;
}

PixelImage PictureConverter::darkenRims(const PixelImage& picture, Color32 background) {
    PixelImage out = picture;
    // Snapped in the same way as the canvas in convert(); the raw background might match no pixel.
    const Color32 bg = snapColor(background);
    auto outside = [&](Color32 c) { return isGridWhite(c) || c == bg; };
    auto outsideAt = [&](int x, int y) { return !picture.contains(x, y) || outside(picture.at(x, y)); };
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Color32 c = picture.at(x, y);
            if (outside(c)) continue;
            // Neighbours are read from picture while changes go to out. Reading out instead would
            // let a darkened pixel affect the ones after it. The shade is three fifths of each
            // channel: 200 becomes 120.
            if (outsideAt(x - 1, y) || outsideAt(x + 1, y) || outsideAt(x, y - 1) || outsideAt(x, y + 1))
                out.set(x, y,
                        snapColor(Color32{static_cast<std::uint8_t>(c.r * 3 / 5),
                                          static_cast<std::uint8_t>(c.g * 3 / 5),
                                          static_cast<std::uint8_t>(c.b * 3 / 5), 255}));
        }
    return out;
}

PixelImage PictureConverter::convert(const PixelImage& source, const ConvertOptions& o) {
    // At least 4 a side leaves 2 cells or more inside the margin, which the clamps below need for
    // a valid range.
    const int width = std::max(o.width, 4), height = o.height > 0 ? std::max(o.height, 4) : width;
    const PixelImage flat = flatten(source, o);
    const PixelImage reduced = PaletteReducer::reduce(flat, o.maxColors);
    // Fit inside the margin keeping the aspect ratio, centred.
    const double scale = std::min(static_cast<double>(width - 2) / reduced.width(),
                                  static_cast<double>(height - 2) / reduced.height());
    // A 100 by 50 source in a 32 by 32 picture has scale 0.3 and becomes 30 by 15, placed at 1, 8.
    // The lower limit keeps a very thin source from rounding to nothing.
    const int cw = std::clamp(static_cast<int>(std::lround(reduced.width() * scale)), 1, width - 2);
    const int ch = std::clamp(static_cast<int>(std::lround(reduced.height() * scale)), 1, height - 2);
    const PixelImage small = downscale(reduced, cw, ch);
    PixelImage canvas(width, height, snapColor(o.background));
    const int ox = (width - cw) / 2, oy = (height - ch) / 2;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) canvas.set(ox + x, oy + y, small.at(x, y));
    // Rims come before finish() so that the darkened canvas still receives its white frame.
    return finish(o.outline ? darkenRims(canvas, o.background) : canvas);
}

}  // namespace hueworks::picturemaker
