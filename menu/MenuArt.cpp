/*
 * Supplies the menus' sprites and icon strings. Cards and discs are passed straight to
 * ShapeSprites, while corner covers are drawn here pixel by pixel and cached for the life of the
 * program, so equal requests share one sprite. A mutex guards that cache and is held while a new
 * piece is drawn.
 */
#include "menu/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace hueworks {

namespace {

using Key = std::tuple<int, int, int, std::uint32_t>;

// Red goes in the top byte, alpha in the lowest: {250, 235, 230, 255} gives 0xFAEBE6FF. Widening
// before the shift keeps a red of 128 or more out of an int's sign bit.
std::uint32_t packed(engine::Color32 c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuArt::roundedRect(int w, int h, int radius, engine::Color32 fill) {
    return engine::ShapeSprites::roundedRect(w, h, radius, fill);
}

std::shared_ptr<engine::Sprite> MenuArt::disc(int diameter, engine::Color32 fill) {
    return engine::ShapeSprites::disc(diameter, fill);
}

std::shared_ptr<engine::Sprite> MenuArt::cornerCover(int radius, engine::Color32 outside, int corner) {
    static std::mutex lock;
    static std::map<Key, std::shared_ptr<engine::Sprite>> cache;
    // Raised to 1 before the key is built, so the texture has at least one pixel and radius 0
    // shares the entry of radius 1.
    radius = std::max(radius, 1);
    const std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[Key{radius, corner, -1, packed(outside)}];
    if (slot) return slot;
    auto texture = std::make_shared<engine::Texture2D>(radius, radius);
    texture->name = "menu-corner";
    // The circle's centre sits at the piece's inner corner.
    const float cx = (corner == 2 || corner == 3) ? 0.0f : static_cast<float>(radius);
    const float cy = (corner == 0 || corner == 3) ? static_cast<float>(radius) : 0.0f;
    for (int y = 0; y < radius; ++y)
        for (int x = 0; x < radius; ++x) {
            // Alpha grows over one pixel across the circle's edge. With radius 10 and corner 0 the
            // centre is (10, 10): pixel (0, 0) lies 13.4 away and keeps full alpha, pixel (9, 9)
            // lies 0.7 away and gets none, and a distance of exactly 10 gets half.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            engine::Color32 c = outside;
            c.a = static_cast<std::uint8_t>(
                std::lround(outside.a * std::clamp(d - static_cast<float>(radius) + 0.5f, 0.0f, 1.0f)));
            texture->setPixel(x, y, c);
        }
    slot = engine::Sprite::create(texture);
    return slot;
}

std::string MenuArt::icon(unsigned cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes reach up to 0xFFFF, so code points must not be larger. 0xE897 becomes EE A2
        // 97.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace hueworks
