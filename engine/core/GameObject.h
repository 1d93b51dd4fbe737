#pragma once
// A named node of a scene: a transform, components, children. Objects are created into a scene
// (under a parent or as a root) and found by name, path or child index.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SmallList.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Under parent (and in its scene), or as a root of the active scene.
    static GameObject* create(std::string name, Transform* parent = nullptr);
    // Same, with a transform of a derived kind (the UI's RectTransform).
    static GameObject* createWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_.get(); }
    // The scene holding this object's root (null while the object moves between owners).
    Scene* scene() const;
    int layer() const { return layer_; }
    // Layers are 0..31; anything else is refused with a warning.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* getComponent() const;
    template <typename T>
    std::vector<T*> getComponents() const;
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getComponentInParent() const;
    const SmallList<std::unique_ptr<Component>>& components() const { return components_; }

    // Active object by name, or by a "/" path (each name a descendant at any depth), in all loaded scenes.
    static GameObject* find(std::string_view nameOrPath);
    // The same search, optionally including inactive objects (the driver's `expect`).
    static GameObject* findIn(std::string_view path, bool activeOnly);
    // Moves a root object to the persistent scene so it survives scene loads; a child is left alone.
    static void dontDestroyOnLoad(GameObject* object);

    // Depth-first visit in hierarchy order, this object first.
    template <typename F>
    void visit(F&& f, bool includeInactive = true);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    void attach(std::unique_ptr<Component> component);
    void removeComponent(Component* component);
    void refreshActiveInHierarchy(bool parentActive);
    void setScene(Scene* scene);  // for a root: the scene that now holds it

    // Flags and layer first: they fill the tail of Object's last word.
    bool activeSelf_ : 1 = true;
    bool activeInHierarchy_ : 1 = true;
    std::uint8_t layer_ = 0;
    std::string name_;
    std::unique_ptr<Transform> transform_;
    SmallList<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/GameObject.inl"
