/*
 * Reads scene descriptions and draws them onto one canvas. parse and parseStack turn text into
 * Scene values; render then walks the layers in order, so later ones cover earlier ones. Plain
 * shapes go through fillShape, while art comes from the caller's ArtPainter and may be mirrored,
 * hue-shifted and outlined before it is blended in. Positions stay in canvas units until render
 * multiplies them by its scale k.
 */
#include "tools/picturemaker/SceneComposer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

namespace {

constexpr double kMaxCanvas = 1000;  // canvas units
constexpr int kMaxPixels = 4096;     // per side of the rendered scene
// Alpha from which a pixel counts as part of the subject when an outline is made; fainter pixels
// neither widen the outline nor affect its colour.
constexpr std::uint8_t kOpaque = 128;
constexpr double kOutlineShade = 0.4;

// Takes exactly six hex digits without a leading '#', which would start a comment in the scenes
// file. 66CC4C gives 102, 204, 76 with full alpha. The output is written only on success.
bool parseColor(const std::string& word, Color32& out) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (word.size() != 6 || ec != std::errc{} || end != word.data() + word.size()) return false;
    out = Color32{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value), 255};
    return true;
}

// Stops at the first missing or unusable number, leaving the earlier ones stored; callers drop the
// layer on false. The limit of 4000 either way lets shapes hang well outside the canvas while
// keeping coordinates bounded.
bool readNumbers(std::istringstream& in, std::initializer_list<double*> out) {
    for (double* v : out)
        if (!(in >> *v) || !std::isfinite(*v) || std::fabs(*v) > kMaxCanvas * 4) return false;
    return true;
}

// Fills the layer from the words after the verb. On false the layer may be half filled and must be
// thrown away, as parse does.
bool parseLayer(const std::string& verb, std::istringstream& in, SceneLayer& l) {
    std::string word;
    if (verb == "fill") return l.kind = SceneLayer::Fill, in >> word && parseColor(word, l.color);
    if (verb == "rect" || verb == "ellipse") {
        l.kind = verb == "rect" ? SceneLayer::Rect : SceneLayer::Ellipse;
        return in >> word && parseColor(word, l.color) && readNumbers(in, {&l.x, &l.y, &l.w, &l.h}) &&
               l.w > 0 && l.h > 0;
    }
    if (verb == "tri") {
        l.kind = SceneLayer::Triangle;
        return in >> word && parseColor(word, l.color) &&
               readNumbers(in, {&l.x, &l.y, &l.x2, &l.y2, &l.x3, &l.y3});
    }
    if (verb == "pattern") {
        static const std::map<std::string, SceneLayer::Motif> motifs{{"dots", SceneLayer::Dots},
                                                                     {"stripes", SceneLayer::Stripes},
                                                                     {"columns", SceneLayer::Columns},
                                                                     {"checks", SceneLayer::Checks},
                                                                     {"diamonds", SceneLayer::Diamonds}};
        std::string motif;
        l.kind = SceneLayer::Pattern;
        if (!(in >> word >> motif) || !parseColor(word, l.color) || !motifs.count(motif)) return false;
        l.motif = motifs.at(motif);
        // Spacing goes into x2 and size into y2. Spacing must be above zero because inMotif
        // divides by it.
        return readNumbers(in, {&l.x, &l.y, &l.w, &l.h, &l.x2, &l.y2}) && l.x2 > 0 && l.y2 > 0;
    }
    if (verb != "art") return false;
    l.kind = SceneLayer::Art;
    // A source needs a colon between its type and its name. Only a width is read, since render
    // works out the height from the art's aspect.
    if (!(in >> l.source) || l.source.find(':') == std::string::npos ||
        !readNumbers(in, {&l.x, &l.y, &l.w}) || l.w <= 0)
        return false;
    // The options may come in any order, and one unknown word rejects the whole line. A hue may be
    // negative, as in hue=-30.
    while (in >> word) {
        int hue = 0;
        if (word == "mirror")
            l.mirror = true;
        else if (word == "outline")
            l.outline = true;
        else if (word.rfind("hue=", 0) == 0 &&
                 std::from_chars(word.data() + 4, word.data() + word.size(), hue).ec == std::errc{})
            l.hueShift = hue;
        else
            return false;
    }
    return true;
}

// Splits at the first 'x', so 64x48 gives width 64 and height 48. std::stod throws on text that is
// not a number, which the catch turns into a plain false.
bool parseCanvas(const std::string& size, Scene& s) {
    const auto x = size.find('x');
    if (x == std::string::npos) return false;
    try {
        s.width = std::stod(size.substr(0, x));
        s.height = std::stod(size.substr(x + 1));
    } catch (...) {
        return false;
    }
    return s.width > 0 && s.height > 0 && s.width <= kMaxCanvas && s.height <= kMaxCanvas;
}

// Inside a motif repeated every `spacing` units from the box's corner; size is the motif's size.
bool inMotif(const SceneLayer& l, double u, double v) {
    // The point must already lie in the pattern's box, as fillShape makes sure: du and dv are then
    // not negative and fmod gives a position within one step.
    const double s = l.x2, size = l.y2;
    const double du = u - l.x, dv = v - l.y;
    const double cu = std::fmod(du, s), cv = std::fmod(dv, s);
    switch (l.motif) {
        case SceneLayer::Dots: {
            // Every other row shifted by half a step.
            const double row = std::floor(dv / s);
            // With spacing 10, dots on even rows have their centres at 5, 15, 25 and on odd rows
            // at 0, 10, 20. Subtracting half a step measures from the centre.
            const double su = std::fmod(du + (std::fmod(row, 2) != 0 ? s / 2 : 0), s) - s / 2,
                         sv = cv - s / 2;
            // Size is the diameter, so the squared radius is size * size / 4: size 6 compares
            // against 9.
            return su * su + sv * sv <= size * size / 4;
        }
        case SceneLayer::Stripes:
            return cv < size;
        case SceneLayer::Columns:
            return cu < size;
        case SceneLayer::Checks:
            // Squares are one spacing wide, and those whose column and row add up to an even
            // number are filled. Size plays no part here, though the line must still give one.
            return (static_cast<long>(std::floor(du / s)) + static_cast<long>(std::floor(dv / s))) % 2 == 0;
        case SceneLayer::Diamonds:
            // Horizontal and vertical distances from the step's centre are added, which makes a
            // diamond whose full width and height equal size.
            return std::fabs(cu - s / 2) + std::fabs(cv - s / 2) <= size / 2;
    }
    return false;
}

// The sign tells on which side of the line from a to b the point p lies; zero is on the line. For
// the line (0,0) to (10,0), the point (5,3) gives 30 and (5,-3) gives -30.
double side(double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// Works in two stages: a bounding box in canvas units limits the loop, then each pixel's centre is
// tested against the exact shape. Covered pixels are replaced, not blended.
void fillShape(PixelImage& canvas, const SceneLayer& l, double k) {
    // Only the pixels of the shape's box are visited: scenes have many small shapes.
    double u0 = 0, v0 = 0, u1 = canvas.width() / k, v1 = canvas.height() / k;
    if (l.kind == SceneLayer::Rect || l.kind == SceneLayer::Pattern)
        u0 = l.x, v0 = l.y, u1 = l.x + l.w, v1 = l.y + l.h;
    if (l.kind == SceneLayer::Ellipse) u0 = l.x - l.w, v0 = l.y - l.h, u1 = l.x + l.w, v1 = l.y + l.h;
    if (l.kind == SceneLayer::Triangle)
        u0 = std::min({l.x, l.x2, l.x3}), v0 = std::min({l.y, l.y2, l.y3}), u1 = std::max({l.x, l.x2, l.x3}),
        v1 = std::max({l.y, l.y2, l.y3});
    const int xa = std::max(0, static_cast<int>(std::floor(u0 * k))),
              ya = std::max(0, static_cast<int>(std::floor(v0 * k)));
    // The upper bounds are exclusive and rounded generously, as the exact test decides. At k = 4 a
    // rect from 10 to 15 visits columns 40 to 60; column 59 has its centre at 14.875 and is
    // filled, column 60 at 15.125 is not.
    const int xb = std::min(canvas.width(), static_cast<int>(std::ceil(u1 * k)) + 1),
              yb = std::min(canvas.height(), static_cast<int>(std::ceil(v1 * k)) + 1);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            const double u = (x + 0.5) / k, v = (y + 0.5) / k;
            bool inside = l.kind == SceneLayer::Fill;
            if (l.kind == SceneLayer::Rect || l.kind == SceneLayer::Pattern)
                inside = u >= l.x && u < l.x + l.w && v >= l.y && v < l.y + l.h;
            if (l.kind == SceneLayer::Pattern) inside = inside && inMotif(l, u, v);
            if (l.kind == SceneLayer::Ellipse) {
                const double du = (u - l.x) / l.w, dv = (v - l.y) / l.h;
                inside = du * du + dv * dv <= 1.0;
            }
            if (l.kind == SceneLayer::Triangle) {
                const double a = side(l.x, l.y, l.x2, l.y2, u, v), b = side(l.x2, l.y2, l.x3, l.y3, u, v),
                             c = side(l.x3, l.y3, l.x, l.y, u, v);
                // Accepts all signs alike in either direction, so the corners may be listed
                // clockwise or anticlockwise.
                inside = (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
            }
            if (inside) canvas.set(x, y, l.color);
        }
}

}  // namespace

// Each line is handled alone, so one bad line does not stop the rest. Layers belong to the latest
// valid scene header.
std::map<std::string, Scene> SceneComposer::parse(const std::string& text, std::vector<std::string>& errors) {
    std::map<std::string, Scene> scenes;
    std::istringstream lines(text);
    Scene* current = nullptr;
    int lineNo = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNo;
        // Everything from '#' on is dropped; without one, find returns npos and substr keeps the
        // whole line.
        std::istringstream in(raw.substr(0, raw.find('#')));
        std::string verb;
        if (!(in >> verb)) continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(fmt::format("line {}: {}", lineNo, why));
        };
        if (verb == "scene") {
            Scene s;
            std::string size;
            if (!(in >> s.name >> size) || !parseCanvas(size, s)) {
                fail("expected scene NAME WIDTHxHEIGHT");
                // Without this reset, the layers under a bad header would join the scene before
                // it.
                current = nullptr;
                continue;
            }
            auto [it, added] = scenes.emplace(s.name, s);
            if (!added) fail("scene " + s.name + " is defined twice");
            // The first definition stays. Layers under a repeated header are reported as outside a
            // scene rather than mixed into it. The pointer survives later insertions because
            // std::map does not move its elements.
            current = added ? &it->second : nullptr;
            continue;
        }
        SceneLayer layer;
        if (!current)
            fail("a layer outside a scene");
        else if (!parseLayer(verb, in, layer))
            fail("bad layer '" + raw + "'");
        else
            current->layers.push_back(std::move(layer));
    }
    return scenes;
}

// One bad part rejects the whole stack, unlike parse. An empty string gives a scene without
// layers.
std::optional<Scene> SceneComposer::parseStack(const std::string& layers, std::string& error) {
    Scene scene{"stack", 64, 64, {}};
    std::istringstream in(layers);
    for (std::string part; std::getline(in, part, '+');) {
        const auto at = part.find('@');
        SceneLayer l;
        l.kind = SceneLayer::Art;
        double scale = 0;
        char c1 = 0, c2 = 0;
        // A part without '@' leaves this stream empty, and the check below rejects it before any
        // number is used.
        std::istringstream numbers(at == std::string::npos ? std::string() : part.substr(at + 1));
        if (at == std::string::npos || !(numbers >> l.x >> c1 >> l.y >> c2 >> scale) || c1 != ',' ||
            c2 != ',' || scale <= 0 || scale > 4) {
            error = "bad layer '" + part + "'";
            return std::nullopt;
        }
        l.source = "svg:" + part.substr(0, at);
        // A scale of 1 spans the canvas and 0.5 gives a box 32 units wide; the limit of 4 gives
        // 256.
        l.w = 64 * scale;
        scene.layers.push_back(std::move(l));
    }
    return scene;
}

// The result is larger than the art by `width` on each side, so callers must shift it back by that
// much.
PixelImage SceneComposer::outlined(const PixelImage& art, int width) {
    const int w = art.width() + 2 * width, h = art.height() + 2 * width;
    std::vector<char> mask(static_cast<std::size_t>(w) * h, 0);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x) {
            const Color32 c = art.at(x, y);
            if (c.a < kOpaque) continue;
            mask[static_cast<std::size_t>(y + width) * w + x + width] = 1;
            r += c.r, g += c.g, b += c.b, n += 1;
        }
    // Also keeps the mean colour below from dividing by zero.
    if (n == 0) return art;
    // Widens the mask by `width` along one axis: a running count over the window round each pixel.
    auto widen = [width](std::vector<char>& m, int count, int length, std::size_t step,
                         std::size_t lineStep) {
        // sums[i] counts the set pixels before i. With width 2, pixel 5 takes sums[8] - sums[3],
        // which covers pixels 3 to 7. The whole line is summed before any of it is overwritten,
        // and the cost per pixel does not grow with width.
        std::vector<int> sums(length + 1);
        for (int line = 0; line < count; ++line) {
            const std::size_t base = line * lineStep;
            for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + m[base + i * step];
            for (int i = 0; i < length; ++i)
                m[base + i * step] = sums[std::min(length, i + width + 1)] - sums[std::max(0, i - width)] > 0;
        }
    };
    // Rows first, then columns over that result: together they reach every pixel within `width` on
    // both axes, so the band has square corners.
    widen(mask, h, w, 1, w);
    widen(mask, w, h, w, 1);
    // A mean of 200 in a channel becomes 80.
    const auto dark = [&](double v) { return static_cast<std::uint8_t>(std::lround(v / n * kOutlineShade)); };
    const Color32 ink{dark(r), dark(g), dark(b), 255};
    PixelImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[static_cast<std::size_t>(y) * w + x]) out.set(x, y, ink);
    // Drawn last so that the subject covers the ink, which was also laid under it.
    out.blendOver(art, width, width);
    return out;
}

std::optional<PixelImage> SceneComposer::render(const Scene& scene, double k, int cellPixels,
                                                const ArtPainter& painter, std::string& error) {
    const int width = static_cast<int>(std::lround(scene.width * k)),
              height = static_cast<int>(std::lround(scene.height * k));
    // Checked before the canvas is allocated.
    if (width < 1 || height < 1 || width > kMaxPixels || height > kMaxPixels) {
        error = fmt::format("scene {} would be {}x{} pixels", scene.name, width, height);
        return std::nullopt;
    }
    PixelImage canvas(width, height);
    for (const SceneLayer& l : scene.layers) {
        if (l.kind != SceneLayer::Art) {
            fillShape(canvas, l, k);
            continue;
        }
        const int w = std::max(1, static_cast<int>(std::lround(l.w * k)));
        // Height follows from width over aspect: 20 units at k = 4 with aspect 2 give 80 by 40
        // pixels. The floor of 0.05 avoids division by zero and limits height to about 20 times
        // the width.
        const int h =
            std::max(1, static_cast<int>(std::lround(l.w * k / std::max(painter.aspect(l.source), 0.05))));
        if (w > kMaxPixels || h > kMaxPixels) {
            error = "art box too large for " + l.source;
            return std::nullopt;
        }
        auto art = painter.paint(l.source, w, h, error);
        if (!art) return std::nullopt;
        if (l.mirror) *art = art->mirrored();
        // Shifted before outlining, so the ink is derived from the colours that are finally shown.
        if (l.hueShift)
            for (Color32& c : art->pixels()) c = rotateHue(c, l.hueShift);
        const int band = l.outline ? std::max(1, cellPixels) : 0;
        if (band) *art = outlined(*art, band);
        // The outline added `band` pixels on each side; subtracting them keeps the subject itself
        // at its given corner.
        canvas.blendOver(*art, static_cast<int>(std::lround(l.x * k)) - band,
                         static_cast<int>(std::lround(l.y * k)) - band);
    }
    return canvas;
}

}  // namespace hueworks::picturemaker
