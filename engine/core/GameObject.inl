#pragma once
// Template members of GameObject.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <typename T>
T* Component::getComponent() const {
    return gameObject_ ? gameObject_->getComponent<T>() : nullptr;
}

template <typename T>
T* GameObject::getComponent() const {
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
        if (auto* t = dynamic_cast<T*>(transform_.get())) return t;
    }
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    if constexpr (std::is_base_of_v<T, Transform> || std::is_base_of_v<Transform, T>) {
        if (auto* t = dynamic_cast<T*>(transform_.get())) out.push_back(t);
    }
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) out.push_back(t);
    return out;
}

template <typename F>
void GameObject::visit(F&& f, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    f(this);
    for (int i = 0; i < transform_->childCount(); ++i)
        transform_->getChild(i)->gameObject()->visit(f, includeInactive);
}

template <typename T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (auto* t = transform_->getChild(i)->gameObject()->getComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->visit(
        [&](GameObject* g) {
            for (T* t : g->getComponents<T>()) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* GameObject::getComponentInParent() const {
    for (const Transform* t = transform_.get(); t; t = t->parent())
        if (auto* found = t->gameObject()->getComponent<T>()) return found;
    return nullptr;
}

}  // namespace engine
