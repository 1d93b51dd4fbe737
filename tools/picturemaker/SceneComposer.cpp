#include "tools/picturemaker/SceneComposer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "tools/picturemaker/PictureConverter.h"

namespace hueworks::picturemaker {

namespace {

constexpr double kMaxCanvas = 1000;  // canvas units
constexpr int kMaxPixels = 4096;     // per side of the rendered scene
constexpr std::uint8_t kOpaque = 128;
constexpr double kOutlineShade = 0.4;

bool parseColor(const std::string& word, Color32& out) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (word.size() != 6 || ec != std::errc{} || end != word.data() + word.size()) return false;
    out = Color32{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                  static_cast<std::uint8_t>(value), 255};
    return true;
}

bool readNumbers(std::istringstream& in, std::initializer_list<double*> out) {
    for (double* v : out)
        if (!(in >> *v) || !std::isfinite(*v) || std::fabs(*v) > kMaxCanvas * 4) return false;
    return true;
}

bool parseLayer(const std::string& verb, std::istringstream& in, SceneLayer& l) {
    std::string word;
    if (verb == "fill") return l.kind = SceneLayer::Fill, in >> word && parseColor(word, l.color);
    if (verb == "rect" || verb == "ellipse") {
        l.kind = verb == "rect" ? SceneLayer::Rect : SceneLayer::Ellipse;
        return in >> word && parseColor(word, l.color) && readNumbers(in, {&l.x, &l.y, &l.w, &l.h}) &&
               l.w > 0 && l.h > 0;
    }
    if (verb != "art") return false;
    l.kind = SceneLayer::Art;
    if (!(in >> l.source) || l.source.find(':') == std::string::npos ||
        !readNumbers(in, {&l.x, &l.y, &l.w}) || l.w <= 0)
        return false;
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

void fillShape(PixelImage& canvas, const SceneLayer& l, double k) {
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const double u = (x + 0.5) / k, v = (y + 0.5) / k;
            bool inside = l.kind == SceneLayer::Fill;
            if (l.kind == SceneLayer::Rect) inside = u >= l.x && u < l.x + l.w && v >= l.y && v < l.y + l.h;
            if (l.kind == SceneLayer::Ellipse) {
                const double du = (u - l.x) / l.w, dv = (v - l.y) / l.h;
                inside = du * du + dv * dv <= 1.0;
            }
            if (inside) canvas.set(x, y, l.color);
        }
}

}  // namespace

std::map<std::string, Scene> SceneComposer::parse(const std::string& text, std::vector<std::string>& errors) {
    std::map<std::string, Scene> scenes;
    std::istringstream lines(text);
    Scene* current = nullptr;
    int lineNo = 0;
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNo;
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
                current = nullptr;
                continue;
            }
            auto [it, added] = scenes.emplace(s.name, s);
            if (!added) fail("scene " + s.name + " is defined twice");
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

std::optional<Scene> SceneComposer::parseStack(const std::string& layers, std::string& error) {
    Scene scene{"stack", 64, 64, {}};
    std::istringstream in(layers);
    for (std::string part; std::getline(in, part, '+');) {
        const auto at = part.find('@');
        SceneLayer l;
        l.kind = SceneLayer::Art;
        double scale = 0;
        char c1 = 0, c2 = 0;
        std::istringstream numbers(at == std::string::npos ? std::string() : part.substr(at + 1));
        if (at == std::string::npos || !(numbers >> l.x >> c1 >> l.y >> c2 >> scale) || c1 != ',' ||
            c2 != ',' || scale <= 0 || scale > 4) {
            error = "bad layer '" + part + "'";
            return std::nullopt;
        }
        l.source = "svg:" + part.substr(0, at);
        l.w = 64 * scale;
        scene.layers.push_back(std::move(l));
    }
    return scene;
}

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
    if (n == 0) return art;
    // Widens the mask by `width` along one axis: a running count over the window round each pixel.
    auto widen = [width](std::vector<char>& m, int count, int length, std::size_t step,
                         std::size_t lineStep) {
        std::vector<int> sums(length + 1);
        for (int line = 0; line < count; ++line) {
            const std::size_t base = line * lineStep;
            for (int i = 0; i < length; ++i) sums[i + 1] = sums[i] + m[base + i * step];
            for (int i = 0; i < length; ++i)
                m[base + i * step] = sums[std::min(length, i + width + 1)] - sums[std::max(0, i - width)] > 0;
        }
    };
    widen(mask, h, w, 1, w);
    widen(mask, w, h, w, 1);
    const auto dark = [&](double v) { return static_cast<std::uint8_t>(std::lround(v / n * kOutlineShade)); };
    const Color32 ink{dark(r), dark(g), dark(b), 255};
    PixelImage out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[static_cast<std::size_t>(y) * w + x]) out.set(x, y, ink);
    out.blendOver(art, width, width);
    return out;
}

std::optional<PixelImage> SceneComposer::render(const Scene& scene, double k, int cellPixels,
                                                const ArtPainter& painter, std::string& error) {
    const int width = static_cast<int>(std::lround(scene.width * k)),
              height = static_cast<int>(std::lround(scene.height * k));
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
        const int h =
            std::max(1, static_cast<int>(std::lround(l.w * k / std::max(painter.aspect(l.source), 0.05))));
        if (w > kMaxPixels || h > kMaxPixels) {
            error = "art box too large for " + l.source;
            return std::nullopt;
        }
        auto art = painter.paint(l.source, w, h, error);
        if (!art) return std::nullopt;
        if (l.mirror) *art = art->mirrored();
        if (l.hueShift)
            for (Color32& c : art->pixels()) c = rotateHue(c, l.hueShift);
        const int band = l.outline ? std::max(1, cellPixels) : 0;
        if (band) *art = outlined(*art, band);
        canvas.blendOver(*art, static_cast<int>(std::lround(l.x * k)) - band,
                         static_cast<int>(std::lround(l.y * k)) - band);
    }
    return canvas;
}

}  // namespace hueworks::picturemaker
