/*
 * Leaves the scene for the menu on a click or on Escape, and saves the picture's progress both on
 * entering and on leaving the game scene. start records the scene's name and the click handler
 * chooses its branch by that record, so an empty name makes a click do nothing.
 */
#include "game/BtnBack.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputState.h"
#include "game/PlayEvents.h"
#include "game/Player.h"
#include "game/tutorialControl.h"

namespace hueworks {

void BtnBack::start() {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    sceneActiveName = scene ? scene->name() : "";
    if (sceneActiveName != "GameScene") return;
    // Handed over by the scene builder; a search by name would walk the whole grid.
    if (!player)
        if (auto* go = engine::GameObject::find("Player")) player = go->getComponent<Player>();
    if (player) player->saveProgress();
}

void BtnBack::update() {
    if (!engine::Input::getKeyDown("Escape")) return;
    // An open help panel closes first; the next Escape leaves.
    if (auto* help = engine::findObjectOfType<tutorialControl>()) {
        help->closeHelp();
        return;
    }
    onClickBackBtn();
}

void BtnBack::onClickBackBtn() {
    if (sceneActiveName.empty()) return;
    if (sceneActiveName == "GameScene") {
        if (player) {
            // Saving and logging come before the event and the scene change, while this scene's
            // player is still at hand. Without a player both are skipped and the scene is left all
            // the same.
            player->saveProgress();
            player->logPlayDevData(false);
        }
        PlayEvents::get().pictureLeft.invoke();
        engine::Engine::current().scenes().loadScene("GameMenu");
    } else if (sceneActiveName == "TutorialScene") {
        PlayEvents::get().tutorialLeft.invoke();
        engine::Engine::current().scenes().loadScene("GameMenu");
    }
}

}  // namespace hueworks
