#pragma once
// Prefabs (object templates): named factories that build a fresh object tree under a parent.
// A prefab's name is also its resource path ("Prefabs/PopupWin").
#include <functional>
#include <map>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

using PrefabFactory = std::function<GameObject*(Transform* parent)>;

class PrefabRegistry {
public:
    void add(const std::string& name, PrefabFactory factory);
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // Builds the prefab (its components awake together after the whole tree exists); null + log if unknown.
    GameObject* instantiate(const std::string& name, Transform* parent = nullptr);
    GameObject* instantiate(const std::string& name, Vector3 position, Transform* parent = nullptr);
    void clear() { factories_.clear(); }

private:
    std::map<std::string, PrefabFactory> factories_;
};

// Shorthands over the current engine's registry.
GameObject* instantiate(const std::string& prefab, Transform* parent = nullptr);
GameObject* instantiate(const std::string& prefab, Vector3 position, Transform* parent = nullptr);

}  // namespace engine
