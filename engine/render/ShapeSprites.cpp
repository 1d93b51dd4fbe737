#include "engine/render/ShapeSprites.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/EngineCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::ShapeSprites {

namespace {

struct Shape {
    int w, h, radius, thickness, blur;  // thickness 0: filled
    Color32 fill;
    auto key() const {
        const std::uint32_t rgba = (std::uint32_t{fill.r} << 24) | (std::uint32_t{fill.g} << 16) |
                                   (std::uint32_t{fill.b} << 8) | fill.a;
        return std::tuple{w, h, radius, thickness, blur, rgba};
    }
};

// A byte of 0..255 from a share in 0..1, rounded to nearest (lround is a library call per pixel).
std::uint8_t byteOf(float share) {
    return static_cast<std::uint8_t>(share * 255.0f + 0.5f);
}

// Signed distance from a point to the edge of a w x h rectangle with corners of radius r, measured
// from its lower-left corner (negative inside).
float distance(float px, float py, float w, float h, float r) {
    const float qx = std::fabs(px - w / 2) - (w / 2 - r), qy = std::fabs(py - h / 2) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Runs fn(x, y) over the lower-left quarter of a w x h texture (the middle row and column included)
// and copies each result to its three mirror images: the shapes are symmetric about both centre lines.
// Rows from sameFrom on are known to equal row sameFrom, so they are copied instead of worked out.
template <class Fn>
std::vector<Color32> mirrored(int w, int h, int sameFrom, Fn fn) {
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * w; };
    for (int y = 0; y < (h + 1) / 2; ++y) {
        if (y > sameFrom) {
            std::copy(row(sameFrom), row(sameFrom) + w, row(y));
        } else {
            for (int x = 0; x < (w + 1) / 2; ++x) row(y)[x] = row(y)[w - 1 - x] = fn(x, y);
        }
        std::copy(row(y), row(y) + w, row(h - 1 - y));
    }
    return pixels;
}

std::shared_ptr<Sprite> draw(const Shape& s) {
    const int pad = s.blur;
    auto texture = std::make_shared<Texture2D>(s.w + 2 * pad, s.h + 2 * pad);
    texture->name = "shape";
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h), r = static_cast<float>(s.radius);
    const float soft = std::max(1.0f, static_cast<float>(s.blur) * 2);  // the width of the faded edge
    // From the row whose centre lies as deep inside as the corner radius and the faded edge reach, every
    // pixel either measures its distance across (the same in every row) or is as covered as it gets.
    const float deep = std::max({r, soft / 2, static_cast<float>(s.thickness) + 0.5f});
    const int sameFrom = pad + static_cast<int>(std::ceil(deep)) + 1;
    texture->setPixels32(mirrored(texture->width(), texture->height(), sameFrom, [&](int x, int y) {
        const float d =
            distance(static_cast<float>(x - pad) + 0.5f, static_cast<float>(y - pad) + 0.5f, w, h, r);
        float cover = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
        if (s.thickness > 0)
            cover = std::min(cover, std::clamp(d + static_cast<float>(s.thickness) + 0.5f, 0.0f, 1.0f));
        Color32 c = s.fill;
        c.a = byteOf(s.fill.a / 255.0f * cover);
        return c;
    }));
    return Sprite::create(texture);
}

std::shared_ptr<Sprite> cached(Shape s) {
    s.w = std::max(s.w, 1);
    s.h = std::max(s.h, 1);
    s.radius = std::clamp(s.radius, 0, std::min(s.w, s.h) / 2);
    s.blur = std::clamp(s.blur, 0, 256);
    using Shapes = EngineCache<Shape, decltype(s.key()), std::shared_ptr<Sprite>>;
    return Shapes::fetch(s.key(), [&] { return draw(s); });
}

struct CardTag;

std::shared_ptr<Sprite> drawCard(int w, int h, int radius, int shadow, int drop, float shadowAlpha) {
    auto texture = std::make_shared<Texture2D>(w + 2 * shadow, h + 2 * shadow);
    texture->name = "card";
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = static_cast<float>(radius);
    const float soft = std::max(1.0f, static_cast<float>(shadow));
    std::vector<Color32> pixels(static_cast<std::size_t>(texture->width()) * texture->height());
    for (int y = 0; y < texture->height(); ++y)
        for (int x = 0; x < texture->width(); ++x) {
            const float px = static_cast<float>(x - shadow) + 0.5f,
                        py = static_cast<float>(y - shadow) + 0.5f;
            const float face = std::clamp(0.5f - distance(px, py, fw, fh, r), 0.0f, 1.0f);
            const float below =
                shadowAlpha *
                std::clamp(0.5f - distance(px, py + static_cast<float>(drop), fw, fh, r) / soft, 0.0f, 1.0f);
            const float alpha = face + below * (1 - face);
            const std::uint8_t white = alpha > 0 ? byteOf(face / alpha) : 0;
            pixels[static_cast<std::size_t>(y) * texture->width() + x] = {white, white, white, byteOf(alpha)};
        }
    texture->setPixels32(pixels);
    return Sprite::create(texture);
}

struct CrossTag;

// Coverage of each pixel by the two diagonal strokes: the distance from its centre to the nearer
// diagonal segment, faded over one pixel.
std::shared_ptr<Sprite> drawCross(int size, int thickness, Color32 fill) {
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->name = "cross";
    const float half = static_cast<float>(thickness) / 2, s = static_cast<float>(size);
    const float lo = half, hi = s - half;
    auto toSegment = [&](float px, float py, float ax, float ay, float bx, float by) {
        const float dx = bx - ax, dy = by - ay;
        const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    texture->setPixels32(mirrored(size, size, size, [&](int x, int y) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float d = std::min(toSegment(px, py, lo, lo, hi, hi), toSegment(px, py, lo, hi, hi, lo));
        Color32 c = fill;
        c.a = byteOf(fill.a / 255.0f * std::clamp(half - d + 0.5f, 0.0f, 1.0f));
        return c;
    }));
    return Sprite::create(texture);
}

}  // namespace

std::shared_ptr<Sprite> cross(int size, int thickness, Color32 fill) {
    size = std::max(size, 2);
    thickness = std::clamp(thickness, 1, size / 2);
    const std::uint32_t rgba =
        (std::uint32_t{fill.r} << 24) | (std::uint32_t{fill.g} << 16) | (std::uint32_t{fill.b} << 8) | fill.a;
    using Crosses = EngineCache<CrossTag, std::tuple<int, int, std::uint32_t>, std::shared_ptr<Sprite>>;
    return Crosses::fetch({size, thickness, rgba}, [&] { return drawCross(size, thickness, fill); });
}

std::shared_ptr<Sprite> card(int w, int h, int radius, int shadow, int drop, float shadowAlpha) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    radius = std::clamp(radius, 0, std::min(w, h) / 2);
    shadow = std::clamp(shadow, 0, 256);
    using Cards = EngineCache<CardTag, std::tuple<int, int, int, int, int, int>, std::shared_ptr<Sprite>>;
    return Cards::fetch({w, h, radius, shadow, drop, static_cast<int>(std::lround(shadowAlpha * 1000))},
                        [&] { return drawCard(w, h, radius, shadow, drop, shadowAlpha); });
}

std::shared_ptr<Sprite> roundedRect(int w, int h, int radius, Color32 fill) {
    return cached({w, h, radius, 0, 0, fill});
}

std::shared_ptr<Sprite> roundedRing(int w, int h, int radius, int thickness, Color32 fill) {
    return cached({w, h, radius, std::max(1, thickness), 0, fill});
}

std::shared_ptr<Sprite> disc(int diameter, Color32 fill) {
    return cached({diameter, diameter, diameter / 2, 0, 0, fill});
}

std::shared_ptr<Sprite> ring(int diameter, int thickness, Color32 fill) {
    return cached({diameter, diameter, diameter / 2, std::max(1, thickness), 0, fill});
}

std::shared_ptr<Sprite> softRoundedRect(int w, int h, int radius, int blur, Color32 fill) {
    return cached({w, h, radius, 0, blur, fill});
}

}  // namespace engine::ShapeSprites
