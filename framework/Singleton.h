#pragma once
// One shared instance of a component class T: found among the loaded objects, else created on a
// fresh object that survives scene loads. Once an instance has been torn down, T is "quitting" and
// Instance() hands out nothing for the rest of the process.
#include <atomic>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Ref.h"
#include "framework/TypeName.h"

namespace TamberCommon {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) {
            _instance = engine::findObjectOfType<T>();
            if (engine::findObjectsOfType<T>().size() >= 2) return _instance.get();
            if (!_instance) {
                auto* go = engine::GameObject::create("(Singleton) " + fullTypeName<T>());
                T* made = go->template addComponent<T>();
                _instance = made;
                engine::GameObject::dontDestroyOnLoad(go);
                made->Init();
            }
        }
        return _instance.get();
    }
    virtual void Init() {}

    static inline std::atomic<bool> applicationIsQuitting{false};

protected:
    void onDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
};

}  // namespace TamberCommon
