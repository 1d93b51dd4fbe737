/*
 * Keeps a component's hooks in step with its enabled flag and its object's active state:
 * updateLiveState() compares the wanted state with live_ and calls a hook only when they differ.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    updateLiveState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && awoken_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::describe(nlohmann::json&) const {}

// The transform keeps a count of listeners, so a repeated request must not count twice.
void Component::wantTransformChanges(bool want) {
    if (want == wantsTransform_ || !transform()) return;
    wantsTransform_ = want;
    transform()->addListeners(want ? 1 : -1);
}

void Component::runAwake() {
    awoken_ = true;
    awake();
}

void Component::updateLiveState() {
    if (!alive() || !gameObject_) return;
    bool active = gameObject_->activeInHierarchy();
    // Awake runs once, at the first active moment, even for a disabled component. It may destroy
    // the component, hence the second alive() check.
    if (!awoken_) {
        if (!active || Engine::current().awakeDeferred()) return;
        runAwake();
        if (!alive()) return;
    }
    bool want = enabled_ && active && !gameObject_->destroyQueued();
    if (want == live_) return;
    // Set before the hook, so a nested call from inside it sees the new state.
    live_ = want;
    if (want)
        onEnable();
    else
        onDisable();
}

}  // namespace engine
