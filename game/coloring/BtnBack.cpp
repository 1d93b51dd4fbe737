/*
 * Leaves the coloring or tutorial scene for the menu, on a click or on Escape. start stores the
 * active scene's name and onClickBackBtn picks its steps by that stored name, so while it is
 * empty, or names another scene, a click does nothing.
 */
#include "game/coloring/BtnBack.h"

#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputState.h"
#include "game/coloring/Player.h"
#include "game/coloring/tutorialControl.h"
#include "game/play/PlayEvents.h"

namespace hueworks {

void BtnBack::start() {
    const auto* scene = engine::Engine::current().scenes().activeScene();
    sceneActiveName = scene ? scene->name() : "";
    if (sceneActiveName != "GameScene") return;
    // The picture counts as started from its opening: the board saves once now.
    if (player && player->board) player->board->save();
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
            // Save, play log and event come before loadScene, so they run while this scene's
            // player and board are still in use.
            if (player->board) player->board->save();
            player->logPlayDevData(false);
        }
        PlayEvents::get().pictureLeft.invoke();
        engine::Engine::current().scenes().loadScene("GameMenu");
    } else if (sceneActiveName == "TutorialScene") {
        // No save here: the tutorial just announces that it was left.
        PlayEvents::get().tutorialLeft.invoke();
        engine::Engine::current().scenes().loadScene("GameMenu");
    }
}

}  // namespace hueworks
