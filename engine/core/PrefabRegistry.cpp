/*
 * Keeps named factories and runs one to build an object tree. Awakening is put off while a factory
 * runs, so components do not awake in a half-built tree. The free functions forward to the current
 * engine's registry.
 */
#include "engine/core/PrefabRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

void PrefabRegistry::add(const std::string& name, PrefabFactory factory) {
    // A second add under the same name replaces the first factory.
    factories_[name] = std::move(factory);
}

GameObject* PrefabRegistry::instantiate(const std::string& name, Transform* parent) {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        Log::error("instantiate: no prefab '{}'", name);
        return nullptr;
    }
    Engine& engine = Engine::current();
    engine.beginDeferAwake();
    GameObject* made = nullptr;
    try {
        made = it->second(parent);
    } catch (const std::exception& ex) {
        // A factory that throws leaves made null, so the caller gets null just as for an unknown
        // name.
        Log::error("prefab '{}' failed to build: {}", name, ex.what());
    }
    engine.endDeferAwake();
    return made;
}

GameObject* PrefabRegistry::instantiate(const std::string& name, Vector3 position, Transform* parent) {
    Engine& engine = Engine::current();
    // This outer deferral spans the one inside the nested call, so the position is set before
    // anything awakes; it relies on deferrals nesting.
    engine.beginDeferAwake();
    GameObject* made = instantiate(name, parent);
    if (made) made->transform()->setPosition(position);
    engine.endDeferAwake();
    return made;
}

GameObject* instantiate(const std::string& prefab, Transform* parent) {
    return Engine::current().prefabs().instantiate(prefab, parent);
}

GameObject* instantiate(const std::string& prefab, Vector3 position, Transform* parent) {
    return Engine::current().prefabs().instantiate(prefab, position, parent);
}

}  // namespace engine
