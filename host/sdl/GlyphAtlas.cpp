/*
 * Decodes UTF-8 and packs rendered glyphs into texture pages in shelves: left to right, then a new
 * shelf below the tallest glyph of the last, then a new page. glyph() renders and caches, and
 * place() writes the pixels both to the texture and to a coverage copy for the CPU. Only the
 * newest page takes glyphs. Advances have their own cache because they depend on the font alone
 * and outlive a change of renderer.
 */
#include "host/sdl/GlyphAtlas.h"

#include "engine/log/Log.h"

namespace hueworks::host {

// Needs i < size, as the first byte is read unchecked. At least one byte is consumed, so a
// caller's loop always ends. A broken sequence stops at the offending byte, which the next call
// decodes afresh. Example: E2 82 AC has two extra bytes; E2 & 0x0F is 2, then 0x82, then 0x20AC,
// the euro sign.
char32_t nextCodePoint(const char* text, std::size_t size, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    // Rejects a continuation byte in first place, and lead bytes above 0xF4, which would pass
    // U+10FFFF.
    if (extra < 0 || c > 0xF4) return 0xFFFD;
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= size || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

GlyphAtlas::GlyphAtlas(TTF_Font* font, SDL_Renderer* renderer) : font_(font), renderer_(renderer) {}

GlyphAtlas::~GlyphAtlas() {
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    TTF_CloseFont(font_);
}

void GlyphAtlas::setRenderer(SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    // Textures belong to the renderer that made them, so call this while the old one still exists.
    // The glyphs point into these pages and must go too.
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    pages_.clear();
    coverage_.clear();
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    renderer_ = renderer;
}

int GlyphAtlas::advance(char32_t cp) {
    if (auto it = advances_.find(cp); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A failed lookup is cached as 0 and not asked again.
    if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    return advances_[cp] = adv;
}

const Glyph& GlyphAtlas::glyph(char32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    // The entry is stored before rendering, so a glyph that fails stays cached without a texture
    // and is not retried. References into an unordered_map survive rehashing; this one holds until
    // setRenderer() clears the map.
    Glyph& g = glyphs_[cp];
    g.advance = advance(cp);
    if (!renderer_ || cp == ' ' || cp == '\n') return g;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    if (!surface) return g;
    // A fixed format matches the page texture and puts alpha where place() reads it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb && !place(argb, g))
        engine::Log::warning("glyph atlas: U+{:04X} does not fit a page", static_cast<unsigned>(cp));
    SDL_FreeSurface(argb);
    return g;
}

bool GlyphAtlas::place(SDL_Surface* surface, Glyph& out) {
    const int w = surface->w, h = surface->h;
    if (w <= 0 || h <= 0 || w > kPageSize || h > kPageSize) return false;
    // With the pen at 1000, a glyph 30 wide would end at 1030, past 1024, and starts a new shelf.
    if (penX_ + w > kPageSize) {  // next shelf
        penX_ = 0;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    // Checked after the shelf step, which may have moved penY_ down. A glyph that passed the size
    // test above fits on a fresh page.
    if (pages_.empty() || penY_ + h > kPageSize) {
        SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              kPageSize, kPageSize);
        if (!page) return false;
        // A new texture has undefined contents; clearing it keeps the gaps between glyphs
        // transparent.
        std::vector<Uint32> clear(static_cast<std::size_t>(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(page, nullptr, clear.data(), kPageSize * 4);
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        pages_.push_back(page);
        // Grows together with pages_, so Glyph::page indexes both.
        coverage_.emplace_back(clear.size(), 0);
        penX_ = penY_ = rowHeight_ = 0;
    }
    out.texture = pages_.back();
    out.page = static_cast<int>(pages_.size()) - 1;
    out.source = {penX_, penY_, w, h};
    SDL_UpdateTexture(out.texture, &out.source, surface->pixels, surface->pitch);
    auto& cover = coverage_.back();
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x)
            cover[static_cast<std::size_t>(penY_ + y) * kPageSize + static_cast<std::size_t>(penX_ + x)] =
                static_cast<Uint8>(row[x] >> 24);  // ARGB8888: alpha in the top byte
    }
    // The empty pixel keeps a neighbour from bleeding in when a glyph is drawn scaled with
    // filtering.
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

}  // namespace hueworks::host
