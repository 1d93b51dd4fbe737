/*
 * Draws a board frame with as few SDL calls as it can, to give a lower bound for the game's own
 * frame time. The constructor uploads the board texture once. setView() then does all the
 * geometry, turning the camera mapping and the world's draw items into ready rectangles, and
 * draw() only replays them. So setView() must run before the first draw() and again whenever the
 * view or the items change. Engine coordinates have y going up and SDL's go down, hence the
 * repeated subtraction from the output height h.
 */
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
    // texels needs at least cols * rows entries, since SDL reads rows of cols * 4 bytes. They are
    // copied into the texture, so the vector need not outlive this call.
    board_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, cols, rows);
    SDL_UpdateTexture(board_, nullptr, texels.data(), cols * 4);
    SDL_SetTextureBlendMode(board_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(board_, SDL_ScaleModeNearest);
}

FloorProbe::~FloorProbe() {
    // Must run while the renderer still exists, because SDL destroys a renderer's textures along
    // with it.
    if (board_) SDL_DestroyTexture(board_);
}

void FloorProbe::setView(const engine::WorldView& view, engine::Rect viewport, engine::Color background,
                         const engine::DrawList& world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    background_ = sdlColor(background);
    background_.a = 255;
    // Engine rects are bottom-left based; SDL's top-left.
    clip_ = {static_cast<int>(viewport.x), h - static_cast<int>(viewport.yMax()),
             static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    const engine::Rect& seen = view.worldRect;
    // The visible cells: whole texels, mapped to the screen as the camera maps them.
    const float cell = boardBox_.width / static_cast<float>(cols_);
    // Intersects the camera's view with the board; an empty overlap turns the board copy off.
    const float x0 = std::max(seen.xMin(), boardBox_.xMin()), x1 = std::min(seen.xMax(), boardBox_.xMax());
    const float y0 = std::max(seen.yMin(), boardBox_.yMin()), y1 = std::min(seen.yMax(), boardBox_.yMax());
    boardVisible_ = x0 < x1 && y0 < y1;
    if (boardVisible_) {
        // Rounds outward so that partly visible cells are included: with cells of 0.1, a view from
        // 0.25 to 0.71 past the left edge gives columns 2 up to 8, six in all. The clamps keep the
        // range inside the texture and at least one cell wide. Rows count down from the board's
        // top, and the cell size taken from the width serves for them too, so cells must be
        // square.
        const int c0 = std::clamp(static_cast<int>(std::floor((x0 - boardBox_.xMin()) / cell)), 0, cols_ - 1);
        const int c1 = std::clamp(static_cast<int>(std::ceil((x1 - boardBox_.xMin()) / cell)), c0 + 1, cols_);
        const int r0 = std::clamp(static_cast<int>(std::floor((boardBox_.yMax() - y1) / cell)), 0, rows_ - 1);
        const int r1 = std::clamp(static_cast<int>(std::ceil((boardBox_.yMax() - y0) / cell)), r0 + 1, rows_);
        src_ = {c0, r0, c1 - c0, r1 - r0};
        // The target is computed from the whole-cell range, not from the view, so it may stick out
        // of the viewport; the clip in draw() cuts it.
        const engine::Vector2 topLeft = view.toScreen({boardBox_.xMin() + static_cast<float>(c0) * cell,
                                                       boardBox_.yMax() - static_cast<float>(r0) * cell});
        const engine::Vector2 bottomRight = view.toScreen({boardBox_.xMin() + static_cast<float>(c1) * cell,
                                                           boardBox_.yMax() - static_cast<float>(r1) * cell});
        dst_ = {topLeft.x, static_cast<float>(h) - topLeft.y, bottomRight.x - topLeft.x,
                topLeft.y - bottomRight.y};
    }
    // Flat quads of the world (grid lines, marks on cells) are fills.
    fills_.clear();
    std::vector<engine::DrawText> texts;
    for (const auto& item : world.items()) {
        if (const auto* t = std::get_if<engine::DrawText>(&item)) texts.push_back(*t);
        const auto* q = std::get_if<engine::DrawQuad>(&item);
        if (!q || q->texture) continue;
        // Treats the quad as an unrotated rectangle: corner 0 is its lower left, corner 1 gives
        // the right edge and corner 2 the top.
        const float qx = q->corners[0].x, qy = q->corners[0].y;
        fills_.push_back(
            {{qx, static_cast<float>(h) - q->corners[2].y, q->corners[1].x - qx, q->corners[2].y - qy},
             sdlColor(q->color)});
    }
    glyphs_.clear();
    for (const engine::DrawText& t : texts) {
        // Written as a negated >= so that a NaN font size is skipped as well.
        if (!(t.fontSize >= engine::DrawText::kMinReadablePixels)) continue;
        hueworks::host::GlyphAtlas* atlas = fonts_->atlas(t.fontId, t.fontSize, t.bold);
        if (!atlas) continue;
        const float width = fonts_->lineWidth(t.text, t.fontId, t.fontSize, t.bold);
        // The free space is split by the alignment factor: a 24-wide text in a 40-wide box at
        // factor 0.5 starts 8 in. Vertically, factor 1 puts the line at the box's top and factor 0
        // at its bottom.
        float x = t.box.x + (t.box.width - width) * engine::horizontalFactor(t.alignment);
        const float line = static_cast<float>(atlas->lineSkip());
        const float top = t.box.yMax() - (t.box.height - line) * (1 - engine::verticalFactor(t.alignment));
        // Goes byte by byte, which suits digits and other ASCII but not multi-byte text. A glyph
        // without a texture still advances x.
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
    SDL_RenderSetClipRect(renderer_, &clip_);
    if (boardVisible_) SDL_RenderCopyF(renderer_, board_, &src_, &dst_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Fill& f : fills_) {
        SDL_SetRenderDrawColor(renderer_, f.color.r, f.color.g, f.color.b, f.color.a);
        SDL_RenderFillRectF(renderer_, &f.rect);
    }
    for (const GlyphCopy& g : glyphs_) {
        // Colour and alpha are state of the texture, which several glyphs may share, so they are
        // set before each copy.
        SDL_SetTextureColorMod(g.texture, g.color.r, g.color.g, g.color.b);
        SDL_SetTextureAlphaMod(g.texture, g.color.a);
        SDL_RenderCopyF(renderer_, g.texture, &g.src, &g.dst);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL may queue draw calls; flushing makes the work happen inside draw(), where it can be
    // timed.
    SDL_RenderFlush(renderer_);
}

}  // namespace bench
