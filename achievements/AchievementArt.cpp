/*
 * Paints the star, bomb and paint bucket from shape tests instead of image files. Each public
 * method passes a kind number, a side and a function that builds its layers to cached(), which
 * looks the sprite up by kind and side; the layers are built and handed to paint() only when the
 * cache asks for a new sprite. paint() gives pixels inside one layer a flat colour and sends edge
 * pixels to sampled(), and both find the visible layer through layerAt(). Shapes work in unit
 * coordinates, so one description serves each size.
 */
#include "achievements/AchievementArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/EngineCache.h"
#include "engine/math/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hueworks {

namespace {

// Shapes in unit coordinates (0..1, y up), painted in order, each over the ones before.
struct Layer {
    std::function<bool(float, float)> inside;
    engine::Color32 color;
};

// The topmost layer covering (u, v), or -1 for none.
int layerAt(const std::vector<Layer>& layers, float u, float v) {
    // Searching from the back finds the last painted layer first, so upper layers fully hide lower
    // ones and no blending is needed.
    for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i)
        if (layers[static_cast<std::size_t>(i)].inside(u, v)) return i;
    return -1;
}

// One pixel from 4x4 samples; colours are averaged over covered samples only, so edges fade in alpha,
// not towards black.
engine::Color32 sampled(const std::vector<Layer>& layers, int x, int y, int side) {
    constexpr int kSub = 4;
    float r = 0, g = 0, b = 0, covered = 0;
    for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
            const float u = (static_cast<float>(x) + (sx + 0.5f) / kSub) / static_cast<float>(side);
            const float v = (static_cast<float>(y) + (sy + 0.5f) / kSub) / static_cast<float>(side);
            const int at = layerAt(layers, u, v);
            if (at < 0) continue;
            const engine::Color32 c = layers[static_cast<std::size_t>(at)].color;
            r += c.r, g += c.g, b += c.b, covered += 1;
        }
    auto channel = [&](float c) { return static_cast<std::uint8_t>(covered > 0 ? c / covered : 0); };
    // Alpha is the covered share of the 16 samples: 8 covered give 8 * 255 / 16 = 127 after
    // truncation, 16 give 255. With none covered the channels are 0, which avoids a division by
    // zero.
    return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(covered * 255 / (kSub * kSub))};
}

// From 32 px up a pixel whose four corners lie in the same layer is that layer's colour, and only the
// pixels along edges are sampled: the pictures are drawn at every home load.
constexpr int kCornerTestSide = 32;

std::shared_ptr<engine::Sprite> paint(int side, const std::vector<Layer>& layers) {
    // Sizes under 4, zero and negatives included, become 4, so the array sizes and divisions below
    // stay valid.
    side = std::max(side, 4);
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    texture->name = "achievement-art";
    // Pixels share their corners, so a row of side pixels has side + 1 of them: 32 px needs 33 *
    // 33 = 1089 layer tests for the grid, instead of 16 for each of 1024 pixels.
    const int stride = side + 1;
    std::vector<int> corners(static_cast<std::size_t>(stride) * stride);
    if (side >= kCornerTestSide)
        for (int y = 0; y <= side; ++y)
            for (int x = 0; x <= side; ++x)
                corners[static_cast<std::size_t>(y) * stride + x] =
                    layerAt(layers, static_cast<float>(x) / static_cast<float>(side),
                            static_cast<float>(y) / static_cast<float>(side));
    auto corner = [&](int x, int y) { return corners[static_cast<std::size_t>(y) * stride + x]; };
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Below 32 px the grid was never filled and this reads 0, a valid layer index, so
            // plain has to check the size too. At side 16 a pixel is 0.0625 wide, more than the
            // fuse's 0.04, and its corners could all miss a shape that crosses it.
            const int at = corner(x, y);
            const bool plain = side >= kCornerTestSide && corner(x + 1, y) == at && corner(x, y + 1) == at &&
                               corner(x + 1, y + 1) == at;
            engine::Color32& pixel = pixels[static_cast<std::size_t>(y) * side + x];
            if (!plain)
                pixel = sampled(layers, x, y, side);
            else if (at >= 0)
                pixel = layers[static_cast<std::size_t>(at)].color, pixel.a = 255;
            else
                pixel = engine::Color32(0, 0, 0, 0);
        }
    texture->setPixels32(pixels);
    return engine::Sprite::create(texture);
}

bool inStar(float u, float v, float cx, float cy, float outer, float inner) {
    // Ten corners, alternating tip and valley, the first tip pointing up; even-odd crossing test.
    // The corners' directions are worked out once: this runs for every sample of every pixel.
    static const std::array<std::pair<float, float>, 10> kDirections = [] {
        std::array<std::pair<float, float>, 10> d{};
        for (int i = 0; i < 10; ++i) {
            const float a =
                std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
            d[i] = {std::cos(a), std::sin(a)};
        }
        return d;
    }();
    float xs[10], ys[10];
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        xs[i] = cx + r * kDirections[i].first;
        ys[i] = cy + r * kDirections[i].second;
    }
    bool in = false;
    // j trails i and starts at 9, so the closing edge from corner 9 to 0 is tested too. The first
    // condition holds only when the edge's ends lie on different sides of v, which also keeps the
    // divisor from being zero.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((ys[i] > v) != (ys[j] > v) && u < (xs[j] - xs[i]) * (v - ys[i]) / (ys[j] - ys[i]) + xs[i])
            in = !in;
    return in;
}

bool inDisc(float u, float v, float cx, float cy, float r) {
    return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r;
}

using Pictures = engine::EngineCache<Layer, std::pair<int, int>, std::shared_ptr<engine::Sprite>>;

// The key holds the side as asked for, before paint() raises it to 4, so sides 2 and 4 are
// separate entries of equal size.
std::shared_ptr<engine::Sprite> cached(int kind, int side,
                                       const std::function<std::vector<Layer>()>& layers) {
    return Pictures::fetch({kind, side}, [&] { return paint(side, layers()); });
}

}  // namespace

std::shared_ptr<engine::Sprite> AchievementArt::star(int side, bool lit) {
    // Kinds 0 and 1 are the stars, 2 the bomb and 3 the bucket; a new picture needs its own
    // number, or it would share a cache entry with an old one.
    return cached(lit ? 1 : 0, side, [lit] {
        // An unlit star is drawn in greys for the theme's tint (Star), so by night it sinks into the card.
        const engine::Color32 rim = lit ? engine::Color32(236, 160, 30) : engine::Color32(232, 230, 236);
        const engine::Color32 face = lit ? engine::Color32(255, 205, 64) : engine::Color32(255, 255, 255);
        return std::vector<Layer>{
            {[](float u, float v) { return inStar(u, v, 0.5f, 0.47f, 0.5f, 0.22f); }, rim},
            {[](float u, float v) { return inStar(u, v, 0.5f, 0.47f, 0.38f, 0.17f); }, face}};
    });
}

std::shared_ptr<engine::Sprite> AchievementArt::bomb(int side) {
    return cached(2, side, [] {
        const engine::Color32 body(58, 52, 82), shine(120, 112, 150), cap(96, 90, 118), fuse(150, 110, 70);
        const engine::Color32 spark(255, 170, 40), sparkCore(255, 236, 140);
        return std::vector<Layer>{
            {[](float u, float v) { return inDisc(u, v, 0.45f, 0.4f, 0.36f); }, body},
            {[](float u, float v) { return inDisc(u, v, 0.33f, 0.52f, 0.09f); }, shine},
            {[](float u, float v) {
                 // The cap: a small square turned 45 degrees at the top right of the body.
                 const float x = u - 0.67f, y = v - 0.65f;
                 return std::abs(x + y) < 0.1f && std::abs(x - y) < 0.07f;
             },
             cap},
            {[](float u, float v) {
                 // A ring around (0.9, 0.66) cut down to one arc, from about (0.71, 0.70) at the
                 // cap to (0.86, 0.85) beside the spark.
                 const float d = std::sqrt((u - 0.9f) * (u - 0.9f) + (v - 0.66f) * (v - 0.66f));
                 return d > 0.17f && d < 0.21f && u < 0.86f && v > 0.7f;
             },
             fuse},
            {[](float u, float v) { return inStar(u, v, 0.83f, 0.86f, 0.15f, 0.06f); }, spark},
            {[](float u, float v) { return inDisc(u, v, 0.83f, 0.86f, 0.04f); }, sparkCore}};
    });
}

std::shared_ptr<engine::Sprite> AchievementArt::paintBucket(int side) {
    return cached(3, side, [] {
        const engine::Color32 handle(120, 112, 140), can(92, 170, 226), canShade(62, 136, 196);
        const engine::Color32 paintTop(238, 102, 150), drip(238, 102, 150);
        auto inBody = [](float u, float v) {
            if (v < 0.1f || v > 0.7f) return false;
            const float half = 0.26f + (v - 0.1f) * 0.08f;  // wider at the top
            return std::abs(u - 0.5f) <= half;
        };
        // inBody is copied into the layers because they outlive this function's locals.
        return std::vector<Layer>{
            {[](float u, float v) {
                 // Stretching dv makes the ring lower than a circle: its outer radius of 0.32
                 // reaches 0.32 / 1.15 = 0.278 above the rim, to 0.978.
                 const float dv = (v - 0.7f) * 1.15f;
                 const float d = std::sqrt((u - 0.5f) * (u - 0.5f) + dv * dv);
                 return v > 0.7f && d > 0.26f && d < 0.32f;
             },
             handle},
            {inBody, can},
            {[inBody](float u, float v) { return inBody(u, v) && u > 0.62f; }, canShade},
            {[](float u, float v) {
                 const float du = (u - 0.5f) / 0.31f, dv = (v - 0.7f) / 0.07f;
                 return du * du + dv * dv <= 1;
             },
             paintTop},
            {[](float u, float v) {
                 // The disc's radius is half the strip's width, which rounds the lower end; the
                 // upper end runs into the ellipse of the same colour.
                 return (u > 0.27f && u < 0.35f && v > 0.45f && v < 0.7f) ||
                        inDisc(u, v, 0.31f, 0.45f, 0.04f);
             },
             drip}};
    });
}

}  // namespace hueworks
