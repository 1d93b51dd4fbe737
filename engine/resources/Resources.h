#pragma once
// The packaged assets of the current engine (its ResourceStore): text assets and textures by path.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

class Resources {
public:
    static std::string root();
    // The host sets it from --assets; it also forgets cached textures.
    static void setRoot(const std::string& root);
    static std::optional<std::string> loadText(const std::string& path);
    static std::shared_ptr<Texture2D> loadTexture(const std::string& path);
    static std::vector<std::shared_ptr<Texture2D>> loadAllTextures(const std::string& folder);
    static bool exists(const std::string& path);
};

}  // namespace engine
