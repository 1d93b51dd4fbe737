#pragma once
// A piece of behaviour or data attached to a GameObject. Components are owned by their object.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Behaviour;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and not yet destroyed.
    bool isActiveAndEnabled() const;

    // Defined with GameObject (include engine/core/GameObject.h to use it).
    template <typename T>
    T* getComponent() const;

    // Key fields for the driver's dump ("text", "color", "value", ...); nothing by default.
    virtual void describe(nlohmann::json& out) const;
    // Saves a dynamic_cast on every addComponent.
    virtual Behaviour* asBehaviour() { return nullptr; }

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // Called when the world transform of the owner (or an ancestor) changes; only for
    // components that asked with wantTransformChanges(true).
    virtual void onTransformChanged() {}
    // Called when the owner (or an ancestor) was given another parent.
    virtual void onTransformParentChanged() {}
    void wantTransformChanges(bool want);
    bool wantsTransformChanges() const { return wantsTransform_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    void runAwake();
    void updateLiveState();  // calls onEnable/onDisable when the effective state flips

    // Bit-fields first: they fill the tail of Object's last word.
    bool enabled_ : 1 = true;
    bool awoken_ : 1 = false;
    bool live_ : 1 = false;  // onEnable has run without a matching onDisable
    bool wantsTransform_ : 1 = false;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
