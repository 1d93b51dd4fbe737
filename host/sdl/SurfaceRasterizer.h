#pragma once
// The off-screen fast path: axis-aligned flat quads, point-sampled textured quads and glyph masks
// written straight into the RGBA32 surface, with the same blending as SDL's (source over). SDL's
// software renderer spends microseconds on each small rectangle, which a board of thousands of
// cells cannot afford; rotated or flipped quads still go through SDL.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

namespace engine {
class Texture2D;
}

namespace hueworks::host {

class SurfaceRasterizer {
public:
    explicit SurfaceRasterizer(SDL_Surface* surface) : surface_(surface) {}

    // Rects are in SDL pixels (top-left origin); clip is too (empty: none). A pixel is drawn when
    // its centre lies inside the rect.
    void fill(const SDL_FRect& dst, SDL_Color color, const std::optional<SDL_Rect>& clip);
    // uv: the texture's normalised rect, v up (engine convention). opaqueTexels: every texel has alpha 255.
    void texture(const SDL_FRect& dst, const engine::Texture2D& texture, const engine::Rect& uv,
                 SDL_Color tint, const std::optional<SDL_Rect>& clip, bool opaqueTexels = false);
    // Coverage rows top to bottom, `stride` bytes apart.
    void mask(int x, int y, const std::uint8_t* coverage, int width, int height, int stride, SDL_Color color,
              const std::optional<SDL_Rect>& clip);

private:
    // The pixel span [x0,x1) x [y0,y1) of dst after clipping; false when empty.
    bool span(const SDL_FRect& dst, const std::optional<SDL_Rect>& clip, int& x0, int& y0, int& x1,
              int& y1) const;
    std::uint8_t* row(int y) const {
        return static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    }

    SDL_Surface* surface_;
    std::vector<int> columns_;
};

}  // namespace hueworks::host
