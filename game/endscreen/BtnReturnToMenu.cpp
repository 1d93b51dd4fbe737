/*
 * Tells the listeners of endScreenChose first, since they belong to the visit that the scene load
 * ends.
 */
#include "game/endscreen/BtnReturnToMenu.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/play/PlayEvents.h"

namespace hueworks {

void BtnReturnToMenu::OnBtnClick() {
    PlayEvents::get().endScreenChose.invoke(EndScreenChoice::ReturnedHome);
    engine::Engine::current().scenes().loadScene("GameMenu");
}

}  // namespace hueworks
