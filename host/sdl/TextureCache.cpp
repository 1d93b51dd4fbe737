/*
 * Keeps one SDL texture per engine texture, keyed by address. A lookup creates or refreshes the
 * entry when its owner or revision no longer matches, and otherwise returns the stored upload.
 * Entries hold weak pointers, so the cache does not keep engine textures alive, and dead entries
 * stay until prune runs or their address is reused. The renderer has to outlive the cache, because
 * SDL frees a renderer's textures along with it.
 */
#include "host/sdl/TextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/io/Log.h"
#include "engine/render/Texture2D.h"

namespace hueworks::host {

TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* TextureCache::get(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    auto [it, fresh] = entries_.try_emplace(texture.get());
    Entry& e = it->second;
    // A new texture at a reused address is another texture: compare the owner too.
    if (!fresh && (e.source.expired() || e.source.lock() != texture)) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{};
        fresh = true;
    }
    // The null test covers an earlier failed upload: its entry stays in the map, so the next
    // lookup tries again.
    if (fresh || e.revision != texture->revision() || !e.texture) {
        e.source = texture;
        if (!upload(*texture, e)) return nullptr;
    }
    // Set on each lookup, outside the revision test, so a changed filterMode takes effect without
    // a new upload.
    SDL_SetTextureScaleMode(e.texture, texture->filterMode == engine::FilterMode::Point ? SDL_ScaleModeNearest
                                                                                       : SDL_ScaleModeLinear);
    return e.texture;
}

bool TextureCache::upload(const engine::Texture2D& source, Entry& e) {
    // Padded by one repeated column and row where the renderer needs it (see padTexels).
    const int pad = padTexels_ ? 1 : 0;
    const int sw = source.width(), sh = source.height();
    const int w = sw + pad, h = sh + pad;
    // An SDL texture cannot be resized, so a new size, or padding switched since the last upload,
    // needs a new one; otherwise the old one is overwritten.
    if (e.texture && (e.width != w || e.height != h)) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) {
            engine::Log::warning("renderer: cannot create a {}x{} texture: {}", w, h, SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        e.width = w;
        e.height = h;
    }
    // Engine rows run bottom to top; SDL's run top to bottom.
    const auto& px = source.getPixels32();
    std::vector<engine::Color32> flipped(static_cast<std::size_t>(w) * h);
    for (int row = 0; row < h; ++row) {  // the padding row is SDL's last (below the engine's row 0)
        // For sh = 2 with padding, rows 0, 1 and 2 read engine rows 1, 0 and 0: flipped, with the
        // bottom row repeated.
        auto from = px.begin() + static_cast<std::ptrdiff_t>(sh - 1 - std::min(row, sh - 1)) * sw;
        auto to = flipped.begin() + static_cast<std::ptrdiff_t>(row) * w;
        std::copy_n(from, sw, to);
        if (pad) to[sw] = from[sw - 1];
    }
    SDL_UpdateTexture(e.texture, nullptr, flipped.data(), w * 4);
    e.revision = source.revision();
    ++uploads_;
    return true;
}

void TextureCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            // Entry holds a raw SDL pointer and frees nothing itself, so the texture has to be
            // destroyed before the erase.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hueworks::host
