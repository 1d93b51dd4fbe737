/*
 * Keeps a scene's root objects in order and passes their ownership in and out as unique_ptrs, so
 * an object can move between a scene and a parent's child list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
Scene::~Scene() = default;

GameObject* Scene::root(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<std::size_t>(index)].get();
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::adopt(std::unique_ptr<GameObject> root) {
    GameObject* raw = root.get();
    roots_.push_back(std::move(root));
    raw->setScene(this);
}

// Null if the object is not a root here. The object's own scene link is left for the caller to
// clear, as Transform::detach does.
std::unique_ptr<GameObject> Scene::release(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine
