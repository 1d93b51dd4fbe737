/*
 * Gives static access to the current engine's ResourceStore. Each call looks the store up again
 * through store() and keeps no pointer, so it follows a change of engine. With no engine running,
 * it logs an error and returns an empty result.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceStore.h"

namespace engine {
namespace {

ResourceStore* store() {
    if (!Engine::hasCurrent()) {
        Log::error("Resources used with no engine running");
        return nullptr;
    }
    return &Engine::current().get<ResourceStore>();
}

}  // namespace

std::string Resources::root() {
    auto* s = store();
    // Returned by value, unlike the store's own reference, so there is something to return when no
    // store exists.
    return s ? s->root() : std::string();
}

void Resources::setRoot(const std::string& root) {
    if (auto* s = store()) s->setRoot(root);
}

std::optional<std::string> Resources::loadText(const std::string& path) {
    auto* s = store();
    return s ? s->loadText(path) : std::nullopt;
}

std::shared_ptr<Texture2D> Resources::loadTexture(const std::string& path) {
    auto* s = store();
    return s ? s->loadTexture(path) : nullptr;
}

std::vector<std::shared_ptr<Texture2D>> Resources::loadAllTextures(const std::string& folder) {
    auto* s = store();
    return s ? s->loadAllTextures(folder) : std::vector<std::shared_ptr<Texture2D>>{};
}

bool Resources::exists(const std::string& path) {
    auto* s = store();
    return s && s->exists(path);
}

}  // namespace engine
