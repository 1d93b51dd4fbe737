#pragma once
// Draws the engine's DrawList on an SDL renderer (a window's, or the software renderer of an
// off-screen surface). Quads that share a texture and clip are batched into one SDL_RenderGeometry
// call. On an off-screen surface, axis-aligned quads and glyphs are written by the
// SurfaceRasterizer instead (SDL's software renderer is far slower per small quad), and only
// rotated or flipped quads go through SDL. Texts are glyph quads from the font library's atlases;
// a text smaller than kMinTextPixels is skipped, it would be unreadable.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "host/sdl/FontLibrary.h"
#include "host/sdl/SurfaceRasterizer.h"
#include "host/sdl/TextureCache.h"

namespace hueworks::host {

class SdlRenderer : public engine::Renderer {
public:
    static constexpr float kMinTextPixels = engine::DrawText::kMinReadablePixels;

    // Does not own renderer; fonts may be shared with the engine's font metrics. surface: the
    // software renderer's target, for the fast path (null: everything through SDL).
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* surface = nullptr);
    ~SdlRenderer() override;

    void draw(const engine::DrawList& list) override;
    bool readPixels(engine::Texture2D& out) override;

    // What the last draw did (tests and benchmarks).
    struct Stats {
        int geometryCalls = 0, quads = 0, glyphs = 0, textsSkipped = 0, occluded = 0;
    };
    const Stats& lastStats() const { return stats_; }
    TextureCache& textures() { return textures_; }

private:
    void addQuad(const engine::DrawQuad& quad);
    void addText(const engine::DrawText& text);
    void addGlyphQuad(SDL_Texture* texture, const SDL_Rect& src, float x, float top, SDL_Color color,
                      const std::optional<engine::Rect>& clip);
    // Starts a new batch when the texture or clip changes.
    void use(SDL_Texture* texture, const std::optional<engine::Rect>& clip);
    void flush();
    // Off-screen fast path for an axis-aligned quad; false when it is not one.
    bool rasterize(const engine::DrawQuad& quad);
    // A flat fill, leaving out the current item's cut (covered by a later opaque quad).
    void fillAround(const SDL_FRect& dst, SDL_Color color, const std::optional<SDL_Rect>& clip);
    void applyClip(const std::optional<engine::Rect>& clip);
    std::optional<SDL_Rect> sdlClip(const std::optional<engine::Rect>& clip) const;
    SDL_FPoint toScreen(engine::Vector2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }

    SDL_Renderer* renderer_;
    std::shared_ptr<FontLibrary> fonts_;
    TextureCache textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::optional<engine::Rect> batchClip_;
    std::optional<engine::Rect> appliedClip_;
    int width_ = 0, height_ = 0;
    Stats stats_;
    std::uint64_t frames_ = 0;
    bool software_ = false;
    std::optional<SurfaceRasterizer> raster_;
    std::vector<char> hidden_;        // this frame's items under a later opaque quad
    std::vector<engine::Rect> cuts_;  // and the covered part of its flat quads
    engine::Rect cut_;                // the item being drawn's
};

}  // namespace hueworks::host
