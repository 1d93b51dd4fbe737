/*
 * Keeps the first component to wake as the one instance, alive across scene loads, and leaves the
 * limits on its app-open requests to TamberAdsSdk.
 */
#include "ads/TamberAppOpenManager.h"

#include "ads/TamberAdsSdk.h"
#include "engine/core/GameObject.h"

namespace Tamber {

engine::Ref<TamberAppOpenManager> TamberAppOpenManager::INSTANCE;

void TamberAppOpenManager::awake() {
    if (!INSTANCE)
        INSTANCE = this;
    else
        engine::Object::destroy(gameObject());
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void TamberAppOpenManager::onApplicationPause(bool paused) {
    if (!paused) TamberAdsSdk::ShowAppOpen();
}

}  // namespace Tamber
