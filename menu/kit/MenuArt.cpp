/*
 * Draws small white or tinted sprites pixel by pixel and hands out shared copies. Corner covers
 * and edge fades are computed here and cached by size and variant, so a repeated request reuses
 * the first sprite; separate tag types keep the two caches apart although their keys have the same
 * shape. Plain rounded cards and discs are passed on to ShapeSprites.
 */
#include "menu/kit/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/EngineCache.h"
#include "engine/log/Utf8.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hueworks {

namespace {

using Key = std::tuple<int, int, std::uint32_t>;
using Corners = engine::EngineCache<struct CornerTag, Key, std::shared_ptr<engine::Sprite>>;
using Fades = engine::EngineCache<struct FadeTag, Key, std::shared_ptr<engine::Sprite>>;

// Packs all four channels, alpha in the low byte, so two colours share a key only when they are
// equal: (255, 128, 0, 255) becomes 0xFF8000FF.
std::uint32_t packed(engine::Color32 c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

std::shared_ptr<engine::Sprite> drawCorner(int radius, engine::Color32 outside, int corner) {
    auto texture = std::make_shared<engine::Texture2D>(radius, radius);
    texture->name = "menu-corner";
    // The circle's centre sits at the piece's inner corner.
    const float cx = (corner == 2 || corner == 3) ? 0.0f : static_cast<float>(radius);
    // Row 0 is the bottom row, so a bottom corner has its centre at the top of the piece. Any
    // corner number other than 0, 2 and 3 draws as top-left.
    const float cy = (corner == 0 || corner == 3) ? static_cast<float>(radius) : 0.0f;
    // Every pixel keeps the outside colour, even where it ends up clear; only alpha varies below.
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(radius) * radius, outside);
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            // 0 inside the circle, 1 outside, with a ramp one pixel wide across the arc. At radius
            // 10, corner 0, pixel (0, 0) is 13.4 from the centre and gets 1, pixel (9, 9) is 0.7
            // away and gets 0.
            const float share =
                std::clamp(std::sqrt(dx * dx + dy * dy) - static_cast<float>(radius) + 0.5f, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * radius + x].a =
                static_cast<std::uint8_t>(outside.a * share + 0.5f);
        }
    texture->setPixels32(pixels);
    return engine::Sprite::create(texture);
}

std::shared_ptr<engine::Sprite> drawFade(int w, int h, bool opaqueRight) {
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->name = "menu-fade";
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(w) * h);
    for (int x = 0; x < w; ++x) {
        const float t = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
        // With w = 2 and opaqueRight, shares 0.25 and 0.75 give alphas 40 and 215.
        const float share = opaqueRight ? t : 1 - t;
        // Eased, so the tabs fade out gently and the very edge is solid.
        const auto alpha = static_cast<std::uint8_t>(255 * share * share * (3 - 2 * share) + 0.5f);
        for (int y = 0; y < h; ++y) pixels[static_cast<std::size_t>(y) * w + x] = {255, 255, 255, alpha};
    }
    texture->setPixels32(pixels);
    return engine::Sprite::create(texture);
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuArt::edgeFade(int w, int h, bool opaqueRight) {
    // Clamped before the key is built, so sizes 0 and 1 share one entry and drawFade never divides
    // by zero.
    w = std::max(w, 1), h = std::max(h, 1);
    return Fades::fetch(Key{w, h, opaqueRight ? 1u : 0u}, [&] { return drawFade(w, h, opaqueRight); });
}

std::shared_ptr<engine::Sprite> MenuArt::roundedRect(int w, int h, int radius, engine::Color32 fill) {
    return engine::ShapeSprites::roundedRect(w, h, radius, fill);
}

std::shared_ptr<engine::Sprite> MenuArt::disc(int diameter, engine::Color32 fill) {
    return engine::ShapeSprites::disc(diameter, fill);
}

std::shared_ptr<engine::Sprite> MenuArt::cornerCover(int radius, engine::Color32 outside, int corner) {
    radius = std::max(radius, 1);
    return Corners::fetch(Key{radius, corner, packed(outside)},
                          [&] { return drawCorner(radius, outside, corner); });
}

std::string MenuArt::icon(unsigned cp) {
    return engine::encodeUtf8(cp);
}

}  // namespace hueworks
