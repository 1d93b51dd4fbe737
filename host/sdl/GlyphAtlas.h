#pragma once
// One font at one pixel size: each glyph is rendered once by SDL_ttf into a shared atlas texture
// and drawn from there, so text costs a textured quad per character.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace hueworks::host {

struct Glyph {
    SDL_Texture* texture = nullptr;  // null for glyphs with nothing to draw (spaces)
    SDL_Rect source{};               // in the atlas; its top sits at the line's top
    int advance = 0;
    int page = -1;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    GlyphAtlas(TTF_Font* font, SDL_Renderer* renderer);  // owns font
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Rendered on first use; a renderer may be given later (metrics alone need none).
    const Glyph& glyph(char32_t codePoint);
    int advance(char32_t codePoint);
    int lineSkip() const { return TTF_FontLineSkip(font_); }
    int height() const { return TTF_FontHeight(font_); }
    void setRenderer(SDL_Renderer* renderer);
    // Coverage (alpha) of a page, kPageSize x kPageSize, rows top to bottom: for drawing on the CPU.
    const std::vector<Uint8>& pageCoverage(int page) const {
        return coverage_[static_cast<std::size_t>(page)];
    }

private:
    bool place(SDL_Surface* surface, Glyph& out);

    TTF_Font* font_;
    SDL_Renderer* renderer_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, int> advances_;
    std::vector<SDL_Texture*> pages_;
    std::vector<std::vector<Uint8>> coverage_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

// Next UTF-8 code point of text from i (advancing i); U+FFFD for a bad sequence.
char32_t nextCodePoint(const char* text, std::size_t size, std::size_t& i);

}  // namespace hueworks::host
