/*
 * Draws a frame's list of quads and texts in list order, which is also their depth order. With a
 * suitable memory surface, axis-aligned quads and glyphs are written to its pixels directly;
 * everything else is gathered into triangle batches that share a texture and a clip. use() sends
 * the current batch off when either changes, and direct writes flush it first, so that later items
 * land on top. Engine coordinates start at the bottom left, and each path flips y with the target
 * height read at the start of draw().
 */
#include "host/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "host/sdl/Occlusion.h"

namespace hueworks::host {
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5, which becomes 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color sdlColor(const engine::Color& c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
// A uniform texel under a tint, as the texture path would draw it.
SDL_Color tinted(engine::Color32 t, SDL_Color c) {
    // Channels multiply on a scale of 255, rounded down: 200 under a tint of 128 gives 100.
    return {static_cast<Uint8>(t.r * c.r / 255), static_cast<Uint8>(t.g * c.g / 255),
            static_cast<Uint8>(t.b * c.b / 255), static_cast<Uint8>(t.a * c.a / 255)};
}
// A finite coordinate to whole pixels, kept far from int overflow.
int pixel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -1e6f, 1e6f)));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<FontLibrary> fonts, SDL_Surface* surface)
    : renderer_(renderer), fonts_(std::move(fonts)), textures_(renderer) {
    // Direct pixel writing needs exactly this layout; with any other surface, or none, all drawing
    // goes through SDL. The surface should be the one the renderer draws into.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGBA32) raster_.emplace(surface);
    if (fonts_) fonts_->setRenderer(renderer);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string_view(info.name) == "software";
    // The software renderer maps texture coordinates differently, so the texture cache has to know
    // before it uploads anything.
    textures_.setPadTexels(software_);
}

SdlRenderer::~SdlRenderer() {
    if (fonts_) fonts_->setRenderer(nullptr);  // the glyph pages belong to this renderer
}

void SdlRenderer::draw(const engine::DrawList& list) {
    stats_ = {};
    // Read anew for each frame, since the target may have been resized and all y flips depend on
    // the height.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    // Textures are pruned on every 120th frame only.
    if (++frames_ % 120 == 0) textures_.prune();
    if (fonts_) fonts_->trim();
    // The clip left in SDL and the one remembered in appliedClip_ are reset together; otherwise
    // applyClip() could skip a change that is needed.
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_.reset();
    // Occlusion is worked out in the list's screen pixels: only when they are the target's.
    bool covered = false;
    if (list.screenWidth == width_ && list.screenHeight == height_)
        covered = Occlusion::find(list, hidden_, cuts_);
    else
        hidden_.assign(list.size(), 0), cuts_.assign(list.size(), engine::Rect{});
    SDL_Color bg = sdlColor(list.background);
    // The background is opaque whatever alpha the list gives it.
    bg.a = 255;
    if (covered) {
        // an opaque item paints every pixel
    } else if (raster_) {
        raster_->fill({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, bg, std::nullopt);
    } else {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    }
    // The first item starts from an untextured, unclipped batch; the vertex lists are empty after
    // the last frame's flush.
    batchTexture_ = nullptr;
    batchClip_.reset();
    const auto& items = list.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // fillAround() reads the cut from this member, so it must be set for each item before the
        // item is drawn.
        cut_ = cuts_[i];
        if (hidden_[i]) {
            ++stats_.occluded;
            continue;
        }
        if (auto* q = std::get_if<engine::DrawQuad>(&items[i]))
            addQuad(*q);
        else
            addText(std::get<engine::DrawText>(items[i]));
    }
    // The last batch has no following change of texture or clip to send it off.
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    appliedClip_.reset();
}

void SdlRenderer::use(SDL_Texture* texture, const std::optional<engine::Rect>& clip) {
    // Same texture and clip: the new vertices can join the current batch.
    if (texture == batchTexture_ && clip == batchClip_) return;
    flush();
    batchTexture_ = texture;
    batchClip_ = clip;
}

std::optional<SDL_Rect> SdlRenderer::sdlClip(const std::optional<engine::Rect>& in) const {
    if (!in) return std::nullopt;
    // Clamped so that a runaway rect cannot overflow the int casts.
    auto c = [](float v) { return std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.0f; };
    const std::optional<engine::Rect> clip = engine::Rect(c(in->x), c(in->y), c(in->width), c(in->height));
    // Engine rects are bottom-left based; SDL's are top-left based.
    int x0 = static_cast<int>(std::floor(clip->x)), x1 = static_cast<int>(std::ceil(clip->xMax()));
    // The top edge in SDL is the height minus the engine's yMax. On a target 600 high, a clip from
    // y 100 to 150 covers SDL rows 450 to 500. Rounding outwards keeps partly covered pixels
    // inside.
    int y0 = static_cast<int>(std::floor(height_ - clip->yMax())),
        y1 = static_cast<int>(std::ceil(height_ - clip->y));
    // Negative sizes become 0, so an inverted clip is empty.
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void SdlRenderer::applyClip(const std::optional<engine::Rect>& clip) {
    if (clip == appliedClip_) return;
    appliedClip_ = clip;
    auto r = sdlClip(clip);
    SDL_RenderSetClipRect(renderer_, r ? &*r : nullptr);
}

void SdlRenderer::flush() {
    if (indices_.empty()) return;
    applyClip(batchClip_);
    // A clip without area hides the whole batch, so its geometry is dropped without a call to SDL.
    bool visible = !batchClip_ || (batchClip_->width > 0 && batchClip_->height > 0);
    if (visible &&
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size())) != 0)
        engine::Log::warning("renderer: {}", SDL_GetError());
    ++stats_.geometryCalls;
    vertices_.clear();
    indices_.clear();
}

// Writes the quad straight to the surface, or returns false to leave it to the geometry path.
// Called only when raster_ is set.
bool SdlRenderer::rasterize(const engine::DrawQuad& q) {
    const auto& c = q.corners;
    // Corners run bottom left, bottom right, top right, top left; any rotation or skew breaks one
    // of these equalities.
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    if (c[1].x < c[0].x || c[3].y < c[0].y || q.uv.width < 0 || q.uv.height < 0) return false;  // flipped
    // Batched items come earlier in the list, so they must reach the surface before this quad is
    // written over them.
    if (!indices_.empty()) {
        flush();
        SDL_RenderFlush(renderer_);  // SDL's queued work lands first
    }
    const SDL_FRect dst{c[0].x, static_cast<float>(height_) - c[3].y, c[1].x - c[0].x, c[3].y - c[0].y};
    SDL_Color color = sdlColor(q.color);
    engine::Color32 t;
    if (q.texture && q.texture->uniform(&t)) {  // a tinted uniform texture is a flat colour
        fillAround(dst, tinted(t, color), sdlClip(q.clip));
    } else if (q.texture) {
        // The cut is not used here: only flat colours are filled in parts.
        raster_->texture(dst, *q.texture, q.uv, color, sdlClip(q.clip), q.opaque);
    } else {
        fillAround(dst, color, sdlClip(q.clip));
    }
    ++stats_.quads;
    return true;
}

// Fills the rectangle except for the part inside cut_, using up to four rectangles that do not
// overlap.
void SdlRenderer::fillAround(const SDL_FRect& dst, SDL_Color color, const std::optional<SDL_Rect>& clip) {
    if (cut_.width <= 0 || cut_.height <= 0) {
        raster_->fill(dst, color, clip);
        return;
    }
    // The cut is covered by a later opaque quad: fill the bands above and below it and the sides.
    const float cx0 = cut_.xMin(), cx1 = cut_.xMax();
    const float cy0 = static_cast<float>(height_) - cut_.yMax(),
                cy1 = static_cast<float>(height_) - cut_.yMin();
    const float x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    // Each edge is clamped to the rectangle and to the edge before it, so no band has a negative
    // size. A cut wholly above the rectangle gives top = bottom = dst.y, and the lower band then
    // fills everything.
    const float top = std::clamp(cy0, dst.y, y1), bottom = std::clamp(cy1, top, y1);
    const float left = std::clamp(cx0, dst.x, x1), right = std::clamp(cx1, left, x1);
    // For a 100 by 100 rectangle with a cut from x 20 to 60 and y 30 to 80, the bands are 100 by
    // 30 and 100 by 20 and the sides 20 by 50 and 40 by 50: 8000 pixels instead of 10000.
    raster_->fill({dst.x, dst.y, dst.w, top - dst.y}, color, clip);
    raster_->fill({dst.x, bottom, dst.w, y1 - bottom}, color, clip);
    raster_->fill({dst.x, top, left - dst.x, bottom - top}, color, clip);
    raster_->fill({right, top, x1 - right, bottom - top}, color, clip);
}

void SdlRenderer::addQuad(const engine::DrawQuad& q) {
    if (q.texture && (q.texture->width() <= 0 || q.texture->height() <= 0)) return;
    for (const auto& p : q.corners)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // a runaway transform draws nothing
    if (raster_ && rasterize(q)) return;
    SDL_Color color = sdlColor(q.color);
    engine::Color32 t;
    SDL_Texture* texture = nullptr;
    // Drawn without a texture, such a quad can share a batch with plain coloured ones.
    if (q.texture && q.texture->uniform(&t)) {  // a flat colour: no texture to sample
        color = tinted(t, color);
    } else if (q.texture) {
        // A see-through tint makes even an opaque quad blend, so both conditions count.
        texture = textures_.get(q.texture, q.opaque && color.a == 255);
        if (!texture) return;  // a failed upload draws nothing
    }
    // This may flush and empty the vertex list, so it has to come before base is taken.
    use(texture, q.clip);
    // Corners BL, BR, TR, TL; texture v runs up in the engine, down in SDL.
    const float u0 = q.uv.x, u1 = q.uv.x + q.uv.width, v0 = 1 - q.uv.y, v1 = 1 - (q.uv.y + q.uv.height);
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({toScreen(q.corners[static_cast<std::size_t>(i)]), color, uv[i]});
    // Two triangles share the diagonal from corner 0 to corner 2; base shifts the indices to this
    // quad's vertices.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.quads;
}

void SdlRenderer::addGlyphQuad(SDL_Texture* texture, const SDL_Rect& src, float x, float top, SDL_Color color,
                               const std::optional<engine::Rect>& clip) {
    use(texture, clip);
    // The software renderer scales texture coordinates by size - 1 (see TextureCache::setPadTexels).
    const float inv = 1.0f / static_cast<float>(GlyphAtlas::kPageSize - (software_ ? 1 : 0));
    const float u0 = src.x * inv, u1 = (src.x + src.w) * inv, v0 = src.y * inv, v1 = (src.y + src.h) * inv;
    // Whole-pixel corners and the glyph's own size map one atlas texel to one pixel, which keeps
    // text sharp.
    const float sx = std::round(x), sy = std::round(static_cast<float>(height_) - top);
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back({{sx, sy}, color, {u0, v0}});
    vertices_.push_back({{sx + src.w, sy}, color, {u1, v0}});
    vertices_.push_back({{sx + src.w, sy + src.h}, color, {u1, v1}});
    vertices_.push_back({{sx, sy + src.h}, color, {u0, v1}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.glyphs;
}

void SdlRenderer::addText(const engine::DrawText& t) {
    if (t.text.empty()) return;
    if (!std::isfinite(t.box.x) || !std::isfinite(t.box.y) || !std::isfinite(t.box.width) ||
        !std::isfinite(t.box.height) || !std::isfinite(t.fontSize))
        return;
    // Negated so that a NaN size would be skipped as well; text below the minimum size is counted
    // but not drawn.
    if (!(t.fontSize >= kMinTextPixels)) {
        ++stats_.textsSkipped;
        return;
    }
    GlyphAtlas* atlas = fonts_ ? fonts_->atlas(t.fontId, t.fontSize, t.bold) : nullptr;
    if (!atlas) return;
    const float lineHeight = static_cast<float>(atlas->lineSkip());
    auto lines =
        SdlFontMetrics(fonts_).layoutLines(t.text, t.fontId, t.fontSize, t.bold, t.box.width, t.wrap);
    const float block = lineHeight * static_cast<float>(lines.size());
    const float vf = engine::verticalFactor(t.alignment), hf = engine::horizontalFactor(t.alignment);
    // Engine y grows upwards, so top is the upper edge of the first line. With a box 100 high and
    // a block of 40, a factor of 1 starts at the box's top and a factor of 0 starts 60 lower,
    // which sets the block on the bottom.
    float top = t.box.yMax() - (t.box.height - block) * (1 - vf);
    const SDL_Color color = sdlColor(t.color);
    for (const auto& line : lines) {
        // Each line is aligned by its own width; a factor of 0.5 puts half of the spare width on
        // its left.
        float x = t.box.x + (t.box.width - fonts_->lineWidth(line, t.fontId, t.fontSize, t.bold)) * hf;
        // The loop has no step of its own: nextCodePoint() moves i past the bytes it reads.
        for (std::size_t i = 0; i < line.size();) {
            const Glyph& g = atlas->glyph(nextCodePoint(line.data(), line.size(), i));
            if (g.texture && raster_) {
                // As in rasterize(), earlier batched items must be on the surface before the glyph
                // is written.
                if (!indices_.empty()) {
                    flush();
                    SDL_RenderFlush(renderer_);
                }
                const auto& cover = atlas->pageCoverage(g.page);
                // The mask starts at the glyph's first byte in the page, and the page size is the
                // stride from one row to the next.
                raster_->mask(pixel(x), pixel(static_cast<float>(height_) - top),
                              cover.data() + g.source.y * GlyphAtlas::kPageSize + g.source.x, g.source.w,
                              g.source.h, GlyphAtlas::kPageSize, color, sdlClip(t.clip));
                ++stats_.glyphs;
            } else if (g.texture) {
                addGlyphQuad(g.texture, g.source, x, top, color, t.clip);
            }
            // Glyphs without a picture, such as a space, still move the pen.
            x += static_cast<float>(g.advance);
        }
        top -= lineHeight;
    }
}

// Copies the target into a texture. On a failed read it returns false and leaves the texture as it
// was.
bool SdlRenderer::readPixels(engine::Texture2D& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    std::vector<engine::Color32> top(static_cast<std::size_t>(w) * h);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) != 0) {
        engine::Log::warning("renderer: reading pixels failed: {}", SDL_GetError());
        return false;
    }
    std::vector<engine::Color32> bottomUp(top.size());
    // SDL delivers the top row first and the engine wants the bottom row first: with 3 rows, row 0
    // goes to row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(top.begin() + static_cast<std::ptrdiff_t>(y) * w, w,
                    bottomUp.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    // The texture takes the target's size first, so that the pixel count matches.
    out.resize(w, h);
    return out.setPixels32(bottomUp);
}

}  // namespace hueworks::host
