#include "host/sdl/SurfaceRasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace hueworks::host {
namespace {

// x / 255 for 0 <= x < 65535, without a division.
inline int div255(int x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Source over for one RGBA32 pixel, two channels at a time in 16-bit lanes: d = s·a + d·(1 − a)
// for red, green and blue, and a + d·(1 − a) for alpha, as SDL's blend mode does it. The source
// is given premultiplied: rb = r·a | b·a << 16, ga = g·a | 255·a << 16.
struct Source {
    std::uint32_t rb, ga, ia;
    Source(int r, int g, int b, int a)
        : rb(std::uint32_t(r * a) | std::uint32_t(b * a) << 16),
          ga(std::uint32_t(g * a) | std::uint32_t(255 * a) << 16),
          ia(std::uint32_t(255 - a)) {}
};

// RGBA32 is bytes r, g, b, a in memory: the lanes below read them as one little-endian word.
static_assert(std::endian::native == std::endian::little);

inline std::uint32_t over(std::uint32_t d, const Source& s) {
    constexpr std::uint32_t kLanes = 0x00FF00FF, kOne = 0x00010001;
    std::uint32_t rb = (d & kLanes) * s.ia + s.rb;
    std::uint32_t ga = ((d >> 8) & kLanes) * s.ia + s.ga;
    rb = ((rb + kOne + ((rb >> 8) & kLanes)) >> 8) & kLanes;  // each lane / 255, exactly
    ga = (ga + kOne + ((ga >> 8) & kLanes)) & ~kLanes;
    return rb | ga;
}

inline void blend(std::uint8_t* d, int r, int g, int b, int a) {
    auto* px = reinterpret_cast<std::uint32_t*>(d);
    *px = over(*px, Source(r, g, b, a));
}

}  // namespace

bool SurfaceRasterizer::span(const SDL_FRect& dst, const std::optional<SDL_Rect>& clip, int& x0, int& y0,
                             int& x1, int& y1) const {
    // Far-off or non-finite coordinates (a runaway transform) must not overflow the int cast.
    auto edge = [](float v) {
        return std::isfinite(v) ? static_cast<int>(std::ceil(std::clamp(v - 0.5f, -1e6f, 1e6f))) : 0;
    };
    if (!std::isfinite(dst.x) || !std::isfinite(dst.y) || !std::isfinite(dst.w) || !std::isfinite(dst.h))
        return false;
    x0 = edge(dst.x);
    y0 = edge(dst.y);
    x1 = edge(dst.x + dst.w);
    y1 = edge(dst.y + dst.h);
    int cx0 = 0, cy0 = 0, cx1 = surface_->w, cy1 = surface_->h;
    if (clip) {
        cx0 = std::max(cx0, clip->x);
        cy0 = std::max(cy0, clip->y);
        cx1 = std::min(cx1, clip->x + clip->w);
        cy1 = std::min(cy1, clip->y + clip->h);
    }
    x0 = std::max(x0, cx0);
    y0 = std::max(y0, cy0);
    x1 = std::min(x1, cx1);
    y1 = std::min(y1, cy1);
    return x0 < x1 && y0 < y1;
}

void SurfaceRasterizer::fill(const SDL_FRect& dst, SDL_Color c, const std::optional<SDL_Rect>& clip) {
    int x0, y0, x1, y1;
    if (c.a == 0 || !span(dst, clip, x0, y0, x1, y1)) return;
    if (c.a == 255) {
        const std::uint32_t px =
            std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | 0xFF000000u;
        for (int y = y0; y < y1; ++y) std::fill_n(reinterpret_cast<std::uint32_t*>(row(y)) + x0, x1 - x0, px);
        return;
    }
    const Source source(c.r, c.g, c.b, c.a);
    for (int y = y0; y < y1; ++y) {
        auto* d = reinterpret_cast<std::uint32_t*>(row(y));
        for (int x = x0; x < x1; ++x) d[x] = over(d[x], source);
    }
}

void SurfaceRasterizer::texture(const SDL_FRect& dst, const engine::Texture2D& tex, const engine::Rect& uv,
                                SDL_Color tint, const std::optional<SDL_Rect>& clip, bool opaqueTexels) {
    int x0, y0, x1, y1;
    if (tint.a == 0 || !span(dst, clip, x0, y0, x1, y1) || tex.width() <= 0 || tex.height() <= 0) return;
    const int tw = tex.width(), th = tex.height();
    // Texel of each pixel centre, nearest; texture rows run bottom to top, screen rows top to bottom.
    columns_.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x) {
        float u = uv.x + (static_cast<float>(x) + 0.5f - dst.x) / dst.w * uv.width;
        columns_[static_cast<std::size_t>(x - x0)] =
            std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
    }
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    const auto& px = tex.getPixels32();
    const int* cols = columns_.data();
    for (int y = y0; y < y1; ++y) {
        // Counted from the texture's top, so a pixel centre on a texel edge takes the texel below it,
        // as a rectangle's pixel span does (centres on the top edge are in, on the bottom edge out).
        const float fromTop =
            1 - uv.y - uv.height + (static_cast<float>(y) + 0.5f - dst.y) / dst.h * uv.height;
        const int ty = th - 1 - std::clamp(static_cast<int>(std::floor(fromTop * th)), 0, th - 1);
        const engine::Color32* src = px.data() + static_cast<std::size_t>(ty) * tw;
        if (white && opaqueTexels) {  // a straight copy: a board of one texel per cell
            auto* d = reinterpret_cast<engine::Color32*>(row(y)) + x0;
            for (int i = 0; i < x1 - x0; ++i) d[i] = src[cols[i]];
            continue;
        }
        // Zoomed in, a texel covers a run of pixels: its tinted colour is worked out once per run, and
        // the run is filled or blended in one tight loop.
        auto* d = reinterpret_cast<std::uint32_t*>(row(y)) + x0;
        const int n = x1 - x0;
        for (int i = 0; i < n;) {
            int end = i + 1;
            while (end < n && cols[end] == cols[i]) ++end;
            const engine::Color32& s = src[cols[i]];
            int a = s.a, r = s.r, g = s.g, b = s.b;
            if (!white) {
                a = div255(a * tint.a), r = div255(r * tint.r), g = div255(g * tint.g),
                b = div255(b * tint.b);
            }
            if (a == 255) {
                std::fill(d + i, d + end,
                          std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | 0xFF000000u);
            } else if (a > 0) {
                const Source source(r, g, b, a);
                for (int k = i; k < end; ++k) d[k] = over(d[k], source);
            }
            i = end;
        }
    }
}

void SurfaceRasterizer::mask(int x, int y, const std::uint8_t* coverage, int width, int height, int stride,
                             SDL_Color c, const std::optional<SDL_Rect>& clip) {
    int x0, y0, x1, y1;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                  static_cast<float>(height)};
    if (c.a == 0 || !span(dst, clip, x0, y0, x1, y1)) return;
    for (int py = y0; py < y1; ++py) {
        const std::uint8_t* cov = coverage + static_cast<std::ptrdiff_t>(py - y) * stride - x;
        std::uint8_t* d = row(py) + x0 * 4;
        for (int px = x0; px < x1; ++px, d += 4)
            if (int a = div255(cov[px] * c.a)) blend(d, c.r, c.g, c.b, a);
    }
}

}  // namespace hueworks::host
