/*
 * Checks the input's dropped files on each update and hands only the last to the GameManager, then
 * saves the board before loading the menu scene; without a GameManager the drop is ignored.
 */
#include "game/coloring/DropToImport.h"

#include "engine/core/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/Log.h"
#include "game/board/BoardModel.h"
#include "game/storage/GameManager.h"
#include "game/storage/SceneNumbers.h"

namespace hueworks {

void DropToImport::update() {
    const auto& drops = engine::Input::droppedFiles();
    if (drops.empty() || !GameManager::instance) return;
    GameManager::instance->pendingImport = drops.back();
    if (board) board->save();
    engine::Log::info("import: {} dropped while colouring; going home to import it", drops.back());
    engine::Engine::current().scenes().loadScene(kGameMenuSceneName);
}

}  // namespace hueworks
