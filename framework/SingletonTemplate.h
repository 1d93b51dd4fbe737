#pragma once
// One shared instance built from a prefab: an active object named like the class is used as it is;
// otherwise the class's template (TemplateAttribute) is instantiated under "PopupCanvas" or
// "Canvas", or, failing that, an empty object is made. A destroyed instance is rebuilt on next use.
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "framework/EventComponent.h"
#include "framework/TemplateAttribute.h"
#include "framework/TypeName.h"

namespace TamberCommon {

template <typename T>
class SingletonTemplate : public EventComponent {
public:
    static T* INSTANCE() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            const std::string typeName = simpleTypeName<T>();
            engine::GameObject* go = engine::GameObject::find(typeName);
            if (!go || go->name() != typeName) {
                go = buildFromTemplate(typeName);
                if (!go) go = engine::GameObject::create(typeName);
                // Only a root can survive loads; a popup under its canvas lives with the canvas.
                if (!go->transform()->parent()) engine::GameObject::dontDestroyOnLoad(go);
                go->setName(typeName);
            }
            T* component = go->template getComponent<T>();
            if (!component) component = go->template addComponent<T>();
            _instance = component;
        }
        return _instance.get();
    }
    static bool IsLive() { return static_cast<bool>(_instance); }

    void Load(engine::GameObject* parentObj) { SetParent(parentObj); }
    void SetParent(engine::GameObject* parentGO) {
        if (parentGO) gameObject()->transform()->setParent(parentGO->transform());
    }
    virtual void Reset() {}

private:
    static engine::GameObject* buildFromTemplate(const std::string& typeName) {
        if constexpr (HasTemplateAttribute<T>) {
            constexpr TemplateAttribute attr = T::templateAttribute;
            const std::string path = attr.name.empty() ? typeName : std::string(attr.name);
            try {
                auto& prefabs = engine::Engine::current().prefabs();
                if (!prefabs.has(path)) throw std::runtime_error("object template not found: " + path);
                engine::GameObject* go = prefabs.instantiate(path);
                if (!go) throw std::runtime_error("object template failed to build: " + path);
                engine::GameObject* canvas = engine::GameObject::find("PopupCanvas");
                if (!canvas) canvas = engine::GameObject::find("Canvas");
                if (canvas) {
                    go->transform()->setParent(canvas->transform());
                    go->transform()->setLocalScale({1, 1, 1});
                    go->transform()->setLocalPosition({0, 0, 0});
                    go->transform()->setSiblingIndex(attr.siblingIndex);
                }
                return go;
            } catch (const std::exception& ex) {
                engine::Log::error("{}", ex.what());
                return nullptr;
            }
        } else {
            return nullptr;
        }
    }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace TamberCommon
