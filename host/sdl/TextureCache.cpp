/*
 * Hands out an SDL texture for an engine texture and keeps its texels in step, with one entry per
 * engine texture in a map keyed by address. A get finds or makes the entry, upload chooses between
 * sending a part and making a whole new SDL texture, and send flips the rows into a staging buffer
 * for SDL. Entries hold the source weakly, so the cache keeps no engine texture alive; a dead
 * entry stays until prune, a reused address or the destructor clears it.
 */
#include "host/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace hueworks::host {

// SDL frees a renderer's textures along with the renderer, so the cache has to be destroyed first.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::get(const std::shared_ptr<engine::Texture2D>& texture, bool opaque) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto [it, fresh] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    // A new texture at a reused address is another texture: compare the owner too.
    if (!fresh && (e.source.expired() || e.source.lock() != texture)) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
        fresh = true;
    }
    // A failed upload leaves the entry with a null texture, so the last test makes the next get
    // try again.
    if (fresh || e.revision != texture->revision() || !e.texture) {
        e.source = texture;
        if (!upload(*texture, e)) return nullptr;
    }
    SDL_SetTextureScaleMode(e.texture, texture->filterMode == engine::FilterMode::Point
                                           ? SDL_ScaleModeNearest
                                           : SDL_ScaleModeLinear);
    // The entry remembers the blend mode set last; upload resets both together when it makes a
    // texture, so they agree.
    if (opaque != e.opaque) {
        SDL_SetTextureBlendMode(e.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        e.opaque = opaque;
    }
    return e.texture;
}

bool TextureCache::upload(engine::Texture2D& source, Entry& e) {
    // Padded by one repeated column and row where the renderer needs it (see padTexels).
    const int pad = padTexels_ ? 1 : 0;
    const int sw = source.width(), sh = source.height();
    const int w = sw + pad, h = sh + pad;
    engine::TexelRect rect{0, 0, sw, sh};
    if (e.texture && e.width == w && e.height == h) {
        rect = source.takeChangesSince(e.revision);
    } else {
        source.takeChangesSince(~0ull);  // a whole upload: changes are tracked from here
        if (e.texture) SDL_DestroyTexture(e.texture);
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) {
            engine::Log::warning("renderer: cannot create a {}x{} texture: {}", w, h, SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.opaque = false;
        e.width = w;
        e.height = h;
    }
    if (!rect.empty()) send(source, e, rect);
    e.revision = source.revision();
    ++uploads_;
    return true;
}

void TextureCache::send(const engine::Texture2D& source, Entry& e, engine::TexelRect r) {
    const int sw = source.width(), sh = source.height();
    const bool pad = padTexels_;
    // Engine rows run bottom to top, SDL's top to bottom; the padding column repeats the last column
    // and the padding row (SDL's last) repeats the engine's row 0.
    const int cols = r.width + (pad && r.x + r.width == sw ? 1 : 0);
    const int top = sh - (r.y + r.height), rows = r.height + (pad && r.y == 0 ? 1 : 0);
    staging_.resize(static_cast<std::size_t>(cols) * rows);
    const auto& px = source.getPixels32();
    for (int row = 0; row < rows; ++row) {
        // Walks SDL rows from the top and clamps at the engine's row 0. With sh 4, padding on and
        // only row 0 changed, top is 3 and rows is 2: SDL rows 3 and 4 both read engine row 0.
        const int engineRow = sh - 1 - std::min(top + row, sh - 1);
        const engine::Color32* from = px.data() + static_cast<std::ptrdiff_t>(engineRow) * sw;
        engine::Color32* to = staging_.data() + static_cast<std::ptrdiff_t>(row) * cols;
        for (int col = 0; col < cols; ++col) to[col] = from[std::min(r.x + col, sw - 1)];
    }
    const SDL_Rect area{r.x, top, cols, rows};
    SDL_UpdateTexture(e.texture, &area, staging_.data(), cols * 4);
}

void TextureCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hueworks::host
