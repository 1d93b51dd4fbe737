#pragma once
// Engine textures uploaded to one SDL renderer: uploaded on first draw, uploaded again when the
// texture's revision changes, and released once the engine texture is gone.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture2D.h"

namespace hueworks::host {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    // SDL 2.26's software triangles map texture coordinate 1 to the last texel's left edge (scale
    // size - 1, so a 2-texel side shows only its first texel). With padding on, each upload gets one
    // repeated column and row, and that scale lands on the right texels.
    void setPadTexels(bool pad) { padTexels_ = pad; }
    bool padTexels() const { return padTexels_; }
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for an empty texture or when the upload failed. A changed texture sends only the texels
    // changed since its last upload. opaque: drawn without blending.
    SDL_Texture* get(const std::shared_ptr<engine::Texture2D>& texture, bool opaque = false);
    // Releases the uploads of textures that no longer exist.
    void prune();
    std::size_t size() const { return entries_.size(); }
    std::uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        int width = 0, height = 0;
        bool opaque = false;
    };
    bool upload(engine::Texture2D& source, Entry& entry);
    // Sends rect (engine texels: rows from the bottom) of source, with the padding it touches.
    void send(const engine::Texture2D& source, Entry& entry, engine::TexelRect rect);

    SDL_Renderer* renderer_;
    std::unordered_map<const engine::Texture2D*, Entry> entries_;
    std::uint64_t uploads_ = 0;
    bool padTexels_ = false;
    std::vector<engine::Color32> staging_;
};

}  // namespace hueworks::host
