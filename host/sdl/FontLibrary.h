#pragma once
// The fonts text is drawn and measured with. Font ids follow the families in the fonts folder in
// name order (a family is NAME-Regular.ttf with an optional NAME-Bold.ttf; any other .ttf is a
// family of its own); with none there, the system's DejaVu Sans stands in. Each (font, bold, pixel
// size) gets its own glyph atlas, created on first use.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/FontMetrics.h"
#include "host/sdl/GlyphAtlas.h"

namespace hueworks::host {

class FontLibrary {
public:
    static constexpr int kMaxPixelSize = 512;
    static constexpr std::size_t kMaxAtlases = 48;

    // TTF_Init must have run; fontsFolder may be empty or missing.
    explicit FontLibrary(const std::string& fontsFolder);
    ~FontLibrary();

    bool empty() const { return families_.empty(); }
    std::size_t familyCount() const { return families_.size(); }
    // The atlas for a font at a size (rounded to whole pixels); null when no font file opens.
    GlyphAtlas* atlas(int fontId, float fontSize, bool bold);
    // Glyph pages are textures of this renderer (null: measuring only).
    void setRenderer(SDL_Renderer* renderer);
    // Drops the least recently used atlases beyond kMaxAtlases (call between frames).
    void trim();

    float lineWidth(std::string_view line, int fontId, float fontSize, bool bold);
    float lineHeight(int fontId, float fontSize);

private:
    struct Family {
        std::string regular, bold;
    };
    using Key = std::tuple<int, int, bool>;
    struct Entry {
        std::unique_ptr<GlyphAtlas> atlas;
        std::uint64_t lastUse = 0;
    };

    std::vector<Family> families_;
    std::map<Key, Entry> atlases_;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t clock_ = 0;
};

// FontMetrics over a FontLibrary, for the engine's layouts.
class SdlFontMetrics final : public engine::FontMetrics {
public:
    explicit SdlFontMetrics(std::shared_ptr<FontLibrary> fonts) : fonts_(std::move(fonts)) {}
    float lineWidth(std::string_view line, int fontId, float fontSize, bool bold) const override {
        return fonts_->lineWidth(line, fontId, fontSize, bold);
    }
    float lineHeight(int fontId, float fontSize) const override {
        return fonts_->lineHeight(fontId, fontSize);
    }

private:
    std::shared_ptr<FontLibrary> fonts_;
};

}  // namespace hueworks::host
