#pragma once
// The lightest shared instance: a component registers itself when created (the last one wins); a
// missing one is created on a fresh object named after the class. No lock, not kept across loads.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/TypeName.h"

namespace TamberCommon {

template <typename T>
class BaseInstance : public engine::Behaviour {
public:
    static T* INSTANCE() {
        if (!_instance) {
            auto* go = engine::GameObject::create(simpleTypeName<T>());
            _instance = go->template addComponent<T>();
        }
        return _instance.get();
    }

protected:
    void awake() override { _instance = static_cast<T*>(this); }

    static inline engine::Ref<T> _instance;
};

}  // namespace TamberCommon
