/*
 * Attaches the mask to the UI module on awake and detaches it on destruction if the module is
 * found.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiModule.h"

namespace engine {

void Mask::awake() {
    Engine::current().get<UiModule>().attach(this);
}

void Mask::onDestroy() {
    if (auto* ui = Engine::current().find<UiModule>()) ui->detach(this);
}

}  // namespace engine
