/*
 * Finds asset files under the root folder and loads them as text or textures. The public loaders
 * check the path with isSafePath(), resolve it to a file by trying candidates in order, then read
 * it with a size limit. Textures pass through loadTextureFile(), which shares one object per
 * resolved path, while text is read afresh on each call.
 */
#include "engine/resources/ResourceStore.h"

#include "engine/core/Engine.h"
#include "engine/io/ApplicationInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPng = ".png";

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Drops the folders and a final ".png": "pictures/ui/hero.png" becomes "hero". Files of the same
// name in different folders therefore get the same texture name.
std::string stemOf(const std::string& file) {
    auto slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return endsWith(name, kPng) ? name.substr(0, name.size() - kPng.size()) : name;
}

}  // namespace

ResourceStore::ResourceStore() : app_(Engine::current().get<ApplicationInfo>()) {}

const std::string& ResourceStore::root() const {
    return app_.assetsFolder();
}

void ResourceStore::setRoot(std::string root) {
    app_.setAssetsFolder(std::move(root));
    // The keys hold paths built from the old root. Textures that callers still hold live on
    // through their own pointers.
    textures_.clear();
}

bool ResourceStore::isSafePath(std::string_view path, bool allowEmpty) {
    if (path.empty()) return allowEmpty;
    // A NUL is refused because C file functions stop reading a name there, so the file opened
    // could differ from the path checked.
    if (path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused at its second segment while "a..b" passes.
    // The bound includes size() because a path ending in '/' has an empty last segment, and
    // substr() accepts that position but throws beyond it.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> ResourceStore::textFile(const std::string& path) const {
    const std::string base = FileSystem::combine(root(), path);
    // The bare name comes first, so a file "notes" hides "notes.txt", which in turn hides
    // "notes.json".
    for (const char* ext : {"", ".txt", ".json"})
        if (FileSystem::isFile(base + ext)) return base + ext;
    return std::nullopt;
}

std::optional<std::string> ResourceStore::textureFile(const std::string& path) const {
    // For "hero.png" the order is pictures/hero.png.png, hero.png.png and then hero.png, all under
    // the root.
    std::vector<std::string> candidates = {FileSystem::combine(root(), "pictures/" + path + ".png"),
                                           FileSystem::combine(root(), path + ".png")};
    if (endsWith(path, kPng)) candidates.push_back(FileSystem::combine(root(), path));
    for (const auto& file : candidates)
        if (FileSystem::isFile(file)) return file;
    return std::nullopt;
}

std::optional<std::string> ResourceStore::loadText(const std::string& path) const {
    if (!isSafePath(path)) {
        Log::warning("resource path '{}' refused: it must stay inside the assets folder", path);
        return std::nullopt;
    }
    auto file = textFile(path);
    if (!file) {
        Log::debug("text resource '{}' not found under {}", path, root());
        return std::nullopt;
    }
    return FileSystem::readAllText(*file, ReadLimit::upTo(kMaxTextBytes));
}

std::shared_ptr<Texture2D> ResourceStore::loadTexture(const std::string& path) {
    if (!isSafePath(path)) {
        Log::warning("resource path '{}' refused: it must stay inside the assets folder", path);
        return nullptr;
    }
    auto file = textureFile(path);
    if (!file) {
        Log::warning("texture '{}' not found under {}", path, root());
        return nullptr;
    }
    return loadTextureFile(*file);
}

std::shared_ptr<Texture2D> ResourceStore::loadTextureFile(const std::string& file) {
    // The key is the resolved file, so two asset paths that lead to the same string share one
    // texture, and an edit to it is seen by all holders.
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    auto bytes = FileSystem::readAllBytes(file, ReadLimit::upTo(kMaxTextureBytes));
    auto texture = std::make_shared<Texture2D>();
    // Named before loading, so that a warning from loadImage() can say which texture failed.
    texture->name = stemOf(file);
    if (!bytes || !texture->loadImage(*bytes)) {
        Log::warning("texture file {} could not be loaded", file);
        // Failures are not cached, so a later call reads the file again.
        return nullptr;
    }
    textures_.emplace(file, texture);
    return texture;
}

std::vector<std::shared_ptr<Texture2D>> ResourceStore::loadAllTextures(const std::string& folder) {
    std::vector<std::shared_ptr<Texture2D>> out;
    if (!isSafePath(folder, /*allowEmpty=*/true)) {
        Log::warning("resource folder '{}' refused: it must stay inside the assets folder", folder);
        return out;
    }
    std::string dir = FileSystem::combine(root(), FileSystem::combine("pictures", folder));
    // The plain folder is used only when the one under pictures does not exist; the two are never
    // merged.
    if (!FileSystem::isDirectory(dir)) dir = FileSystem::combine(root(), folder);
    for (const auto& name : FileSystem::listFiles(dir))
        if (endsWith(name, kPng))
            if (auto texture = loadTextureFile(FileSystem::combine(dir, name)))
                out.push_back(std::move(texture));
    return out;
}

bool ResourceStore::exists(const std::string& path) const {
    return isSafePath(path) && (textFile(path) || textureFile(path));
}

}  // namespace engine
