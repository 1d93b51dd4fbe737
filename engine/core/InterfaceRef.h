#pragma once
// A weak reference to a component through an interface it implements, so that a lower layer can hold
// a component a higher layer defines: reads as empty once the component has been destroyed. A component
// may offer an interface in its engine, so readers reach it without searching the scene.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/FindObjects.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) : component_(dynamic_cast<Component*>(target)) {}  // NOLINT: as Ref

    I* get() const { return dynamic_cast<I*>(component_.get()); }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The first active and enabled component implementing I in the loaded scenes (the persistent one last).
    static InterfaceRef find() {
        for (Component* c : findObjectsOfType<Component>())
            if (auto* target = dynamic_cast<I*>(c)) return target;
        return {};
    }

    // Makes target the component offering I in the current engine, for as long as it lives.
    static void offer(I* target) { Engine::current().get<Offer>().ref = target; }
    // What the current engine has on offer for I, while it is active and enabled (as find would see it):
    // one look-up, never a walk of the scene; empty when nothing offers it (or no engine runs).
    static InterfaceRef offered() {
        Engine* engine = Engine::currentOrNull();
        if (!engine) return {};
        const InterfaceRef& ref = engine->get<Offer>().ref;
        return ref.component_ && ref.component_->isActiveAndEnabled() ? ref : InterfaceRef{};
    }

private:
    struct Offer final : EngineModule {
        InterfaceRef ref;
    };

    Ref<Component> component_;
};

}  // namespace engine
