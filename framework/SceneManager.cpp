/*
 * Keeps this object across scene loads, since the fixed-step check of a running load belongs to
 * it.
 */
#include "framework/SceneManager.h"

#include "engine/core/GameObject.h"

namespace TamberCommon {

void SceneManager::awake() {
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

}  // namespace TamberCommon
