#include "bench/support/FloorProbe.h"

#include <algorithm>
#include <cmath>

#include "host/sdl/FontLibrary.h"

namespace bench {

namespace {
SDL_Color sdlColor(engine::Color c) {
    auto b = c.toBytes();
    return {b.r, b.g, b.b, b.a};
}
}  // namespace

FloorProbe::FloorProbe(SDL_Renderer* renderer, std::shared_ptr<hueworks::host::FontLibrary> fonts, int cols,
                       int rows, const std::vector<engine::Color32>& texels, engine::Rect board)
    : renderer_(renderer), fonts_(std::move(fonts)), boardBox_(board), cols_(cols), rows_(rows) {
    board_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, cols, rows);
    SDL_UpdateTexture(board_, nullptr, texels.data(), cols * 4);
    SDL_SetTextureBlendMode(board_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(board_, SDL_ScaleModeNearest);
}

FloorProbe::~FloorProbe() {
    if (board_) SDL_DestroyTexture(board_);
}

void FloorProbe::setView(engine::Rect view, engine::Color background,
                         const std::vector<engine::DrawText>& texts) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    background_ = sdlColor(background);
    background_.a = 255;
    // The visible cells: whole texels, mapped to the screen (SDL rows run top down).
    const float cell = boardBox_.width / static_cast<float>(cols_);
    const float x0 = std::max(view.xMin(), boardBox_.xMin()), x1 = std::min(view.xMax(), boardBox_.xMax());
    const float y0 = std::max(view.yMin(), boardBox_.yMin()), y1 = std::min(view.yMax(), boardBox_.yMax());
    boardVisible_ = x0 < x1 && y0 < y1;
    if (boardVisible_) {
        const int c0 = std::clamp(static_cast<int>(std::floor((x0 - boardBox_.xMin()) / cell)), 0, cols_ - 1);
        const int c1 = std::clamp(static_cast<int>(std::ceil((x1 - boardBox_.xMin()) / cell)), c0 + 1, cols_);
        const int r0 = std::clamp(static_cast<int>(std::floor((boardBox_.yMax() - y1) / cell)), 0, rows_ - 1);
        const int r1 = std::clamp(static_cast<int>(std::ceil((boardBox_.yMax() - y0) / cell)), r0 + 1, rows_);
        src_ = {c0, r0, c1 - c0, r1 - r0};
        const float ppu = static_cast<float>(w) / view.width;
        const float left = boardBox_.xMin() + static_cast<float>(c0) * cell;
        const float top = boardBox_.yMax() - static_cast<float>(r0) * cell;
        dst_ = {(left - view.xMin()) * ppu, (view.yMax() - top) * ppu,
                static_cast<float>(src_.w) * cell * ppu, static_cast<float>(src_.h) * cell * ppu};
    }
    glyphs_.clear();
    for (const engine::DrawText& t : texts) {
        hueworks::host::GlyphAtlas* atlas = fonts_->atlas(t.fontId, t.fontSize, t.bold);
        if (!atlas) continue;
        const float width = fonts_->lineWidth(t.text, t.fontId, t.fontSize, t.bold);
        float x = t.box.x + (t.box.width - width) * engine::horizontalFactor(t.alignment);
        const float line = static_cast<float>(atlas->lineSkip());
        const float top = t.box.yMax() - (t.box.height - line) * (1 - engine::verticalFactor(t.alignment));
        for (char ch : t.text) {
            const hueworks::host::Glyph& g = atlas->glyph(static_cast<char32_t>(ch));
            if (g.texture)
                glyphs_.push_back({g.texture,
                                   g.source,
                                   {std::round(x), std::round(static_cast<float>(h) - top),
                                    static_cast<float>(g.source.w), static_cast<float>(g.source.h)},
                                   sdlColor(t.color)});
            x += static_cast<float>(g.advance);
        }
    }
}

void FloorProbe::draw() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer_);
    if (boardVisible_) SDL_RenderCopyF(renderer_, board_, &src_, &dst_);
    for (const GlyphCopy& g : glyphs_) {
        SDL_SetTextureColorMod(g.texture, g.color.r, g.color.g, g.color.b);
        SDL_SetTextureAlphaMod(g.texture, g.color.a);
        SDL_RenderCopyF(renderer_, g.texture, &g.src, &g.dst);
    }
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
