#pragma once
// The floor a board frame is measured against: the same pixels drawn the cheapest way through the
// same SDL software renderer. The screen is cleared to the pan area's colour, the visible cells are
// one copy of a texture holding a texel per cell with the veil composed in (nearest, no blending),
// the grid lines are fills, and each readable number is a copy of its glyphs from the font atlas,
// all inside the camera's viewport.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/WorldView.h"

namespace hueworks::host {
class FontLibrary;
}

namespace bench {

class FloorProbe {
public:
    // texels: cols × rows, rows top to bottom, each left to right; board: its world box.
    FloorProbe(SDL_Renderer* renderer, std::shared_ptr<hueworks::host::FontLibrary> fonts, int cols, int rows,
               const std::vector<engine::Color32>& texels, engine::Rect board);
    ~FloorProbe();

    // The camera's mapping and viewport (screen pixels); world: the frame's world items, whose numbers
    // and flat quads are drawn as the game lays them out.
    void setView(const engine::WorldView& view, engine::Rect viewport, engine::Color background,
                 const engine::DrawList& world);
    // One frame, flushed.
    void draw();

private:
    struct Fill {
        SDL_FRect rect;
        SDL_Color color;
    };
    struct GlyphCopy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        SDL_Color color;
    };

    SDL_Renderer* renderer_;
    std::shared_ptr<hueworks::host::FontLibrary> fonts_;
    SDL_Texture* board_ = nullptr;
    engine::Rect boardBox_;
    int cols_, rows_;
    SDL_Color background_{};
    SDL_Rect src_{}, clip_{};
    SDL_FRect dst_{};
    bool boardVisible_ = false;
    std::vector<Fill> fills_;
    std::vector<GlyphCopy> glyphs_;
};

}  // namespace bench
