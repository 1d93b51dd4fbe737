#pragma once
// Components of a type across every loaded scene (the persistent one last), in hierarchy order.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

template <typename T>
std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* scene : Engine::current().scenes().allScenes())
        for (GameObject* root : scene->rootObjects())
            for (T* t : root->getComponentsInChildren<T>(includeInactive))
                if (includeInactive || t->isActiveAndEnabled() || !std::is_base_of_v<Component, T>)
                    out.push_back(t);
    return out;
}

template <typename T>
T* findObjectOfType(bool includeInactive = false) {
    auto all = findObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
