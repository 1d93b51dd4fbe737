/*
 * Defines the shared SceneManager reference, which awake points at its instance.
 */
#include "sdk/SceneManager.h"

namespace Tamber {

engine::Ref<SceneManager> SceneManager::INSTANCE;

}  // namespace Tamber
