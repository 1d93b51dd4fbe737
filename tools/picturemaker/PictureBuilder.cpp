/*
 * Picks the drawing route for one list entry by its source kind. Emoji and stacks first yield a
 * raw source image, which then goes through the converter for palette, size and margin. The other
 * kinds are drawn at the target size by their own modules, and their result is returned as it is.
 * Failures travel up as an empty optional with the reason in the error string.
 */
#include "tools/picturemaker/PictureBuilder.h"

#include <cmath>
#include <sstream>

#include "tools/picturemaker/LetterArt.h"
#include "tools/picturemaker/MonsterArt.h"
#include "tools/picturemaker/PixelArtBook.h"
#include "tools/picturemaker/PngFiles.h"
#include "tools/picturemaker/ShapeArt.h"

namespace hueworks::picturemaker {

namespace {

constexpr int kStackCanvas = 64;

// Hex digits and dashes only, so a code can't contain a slash or a dot and thus can't lead out of
// the folder. The cast matters because isxdigit is undefined for negative char values.
bool validCode(const std::string& code) {
    if (code.empty() || code.size() > 64) return false;
    for (char c : code)
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

}  // namespace

PixelImage resampleArea(const PixelImage& src, int width, int height) {
    PixelImage out(width, height);
    // Source pixels per target pixel. Going from 3 to 2 gives 1.5, so target 0 takes all of source
    // pixel 0 and half of pixel 1.
    const double sx = static_cast<double>(src.width()) / width,
                 sy = static_cast<double>(src.height()) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0, a = 0, area = 0;
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            // The extra bound against the source size guards the last box, whose end may round to
            // just past the edge.
            for (int py = static_cast<int>(y0); py < std::ceil(y1) && py < src.height(); ++py)
                for (int px = static_cast<int>(x0); px < std::ceil(x1) && px < src.width(); ++px) {
                    const double w = (std::min<double>(px + 1, x1) - std::max<double>(px, x0)) *
                                     (std::min<double>(py + 1, y1) - std::max<double>(py, y0));
                    const Color32 c = src.at(px, py);
                    // Weighting colour by alpha keeps the hidden colour of transparent pixels out
                    // of the mix: a box half opaque red and half transparent stays pure red, with
                    // alpha 128.
                    const double wa = w * c.a;
                    r += c.r * wa, g += c.g * wa, b += c.b * wa, a += wa, area += w;
                }
            // A fully transparent box has no colour to average, and dividing by its zero alpha sum
            // must be avoided.
            if (a <= 0 || area <= 0) continue;
            out.set(x, y,
                    Color32{static_cast<std::uint8_t>(std::lround(r / a)),
                            static_cast<std::uint8_t>(std::lround(g / a)),
                            static_cast<std::uint8_t>(std::lround(b / a)),
                            static_cast<std::uint8_t>(std::lround(a / area))});
        }
    return out;
}

std::optional<PixelImage> PictureBuilder::loadEmoji(const std::string& code, std::string& error) const {
    // The code names a file inside the input folder and nothing else.
    if (!validCode(code)) {
        error = "bad emoji code '" + code + "'";
        return std::nullopt;
    }
    return readPng(inputs_.emojiFolder + "/" + code + ".png", &error);
}

// Layers "CODE@x,y,scale" joined by "+", drawn in order on a transparent 64×64 canvas.
std::optional<PixelImage> PictureBuilder::stack(const std::string& layers, std::string& error) const {
    PixelImage canvas(kStackCanvas, kStackCanvas);
    std::istringstream in(layers);
    for (std::string layer; std::getline(in, layer, '+');) {
        const auto at = layer.find('@');
        double x = 0, y = 0, scale = 1;
        // All three numbers are required and the scale must be above 0 and at most 4, which bounds
        // the size of the resampled layer. An empty piece between two plus signs has no "@" and
        // fails here too.
        if (at == std::string::npos ||
            std::sscanf(layer.c_str() + at + 1, "%lf,%lf,%lf", &x, &y, &scale) != 3 || scale <= 0 ||
            scale > 4) {
            error = "bad layer '" + layer + "'";
            return std::nullopt;
        }
        auto image = loadEmoji(layer.substr(0, at), error);
        if (!image) return std::nullopt;
        // A tiny scale could round to zero, so each side keeps at least one pixel. The position
        // further down is cut toward zero, not rounded: 3.9 becomes 3.
        const int w = std::max(1, static_cast<int>(std::lround(image->width() * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(image->height() * scale)));
        canvas.blendOver(resampleArea(*image, w, h), static_cast<int>(x), static_cast<int>(y));
    }
    return canvas;
}

std::optional<PixelImage> PictureBuilder::build(const PictureEntry& e, std::string& error) const {
    const std::string kind = e.kind(), arg = e.argument();
    // A height of 0 means square; the drawing modules receive the resolved value.
    const int width = e.options.width, height = e.options.height > 0 ? e.options.height : width;
    std::optional<PixelImage> source;
    if (kind == "emoji") {
        source = loadEmoji(arg, error);
    } else if (kind == "stack") {
        source = stack(arg, error);
    } else if (kind == "letter") {
        return LetterArt::draw(inputs_.fontPath, arg, width, height, e.options, error);
    } else if (kind == "monster") {
        return MonsterArt::draw(arg, width, height, e.options, error);
    } else if (kind == "dino") {
        return ShapeArt::drawDinosaur(arg, width, height, e.options, error);
    } else if (kind == "art") {
        return PixelArtBook::draw(arg, width, height, e.options, error);
    } else {
        error = "unknown source kind '" + kind + "'";
    }
    // Reached with no source after an unknown kind or a failed load; error was already filled on
    // the way.
    if (!source) return std::nullopt;
    return PictureConverter::convert(*source, e.options);
}

}  // namespace hueworks::picturemaker
