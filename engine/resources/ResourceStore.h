#pragma once
// Packaged, read-only assets under one root folder (the program's assets folder, kept by
// ApplicationInfo): text assets and PNG textures found by a path relative to the root. Textures are
// cached, so every load of a file shares one Texture2D. Paths that are absolute or climb out with ".."
// are refused.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/Texture2D.h"

namespace engine {

class ApplicationInfo;

class ResourceStore : public EngineModule {
public:
    // The largest packaged text and image a read takes (the game's own are a few KB).
    static constexpr std::size_t kMaxTextBytes = std::size_t{4} << 20;
    static constexpr std::size_t kMaxTextureBytes = std::size_t{16} << 20;

    ResourceStore();

    const std::string& root() const;
    // Changes the program's assets folder and forgets the cache.
    void setRoot(std::string root);

    // <root>/<path>, <root>/<path>.txt or <root>/<path>.json, the first that exists.
    std::optional<std::string> loadText(const std::string& path) const;
    // <root>/pictures/<path>.png, else <root>/<path>.png (a path already ending in .png is tried as is
    // too). Null (logged) when missing or undecodable. The texture is named after the file.
    std::shared_ptr<Texture2D> loadTexture(const std::string& path);
    // Every PNG directly inside <root>/pictures/<folder>, else <root>/<folder>, in file-name order.
    std::vector<std::shared_ptr<Texture2D>> loadAllTextures(const std::string& folder);
    // True when loadText or loadTexture would find a file.
    bool exists(const std::string& path) const;
    void clearCache() { textures_.clear(); }

    // Relative, and no "." or ".." segment climbs out; empty only when allowEmpty.
    static bool isSafePath(std::string_view path, bool allowEmpty = false);

private:
    std::optional<std::string> textFile(const std::string& path) const;
    std::optional<std::string> textureFile(const std::string& path) const;
    std::shared_ptr<Texture2D> loadTextureFile(const std::string& file);

    ApplicationInfo& app_;                                        // an earlier module: it outlives this one
    std::map<std::string, std::shared_ptr<Texture2D>> textures_;  // by resolved file path
};

}  // namespace engine
