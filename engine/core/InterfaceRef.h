#pragma once
// A weak reference to a component through an interface it implements, so that a lower layer can hold
// a component a higher layer defines: reads as empty once the component has been destroyed.
#include "engine/core/Component.h"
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

private:
    Ref<Component> component_;
};

}  // namespace engine
