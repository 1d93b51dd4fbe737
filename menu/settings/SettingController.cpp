/*
 * Ties the children of a panel to GameManager's listSetting by position. importSetting notes every
 * child's name in order and sets the switches; setSetting turns a name back into that position,
 * writes the value there and saves. importSetting therefore has to run before the first
 * setSetting, and again if the children change.
 */
#include "menu/settings/SettingController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/Toggle.h"
#include "game/storage/GameManager.h"

namespace hueworks {

void SettingController::importSetting() {
    GameManager* gm = GameManager::instance.get();
    if (!gm)
        engine::Log::warning("SettingController {}: no GameManager; the switches keep their scene state",
                             name());
    listToggleName.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->getChild(i)->gameObject();
        auto* toggle = child->getComponent<engine::Toggle>();
        if (gm && toggle && i < static_cast<int>(gm->listSetting.size())) toggle->setIsOn(gm->listSetting[i]);
        // A child without a Toggle, or beyond the end of listSetting, is noted too: skipping it
        // would shift the index of every later name.
        listToggleName.push_back(child->name());
    }
}

void SettingController::setSetting(const std::string& nameToggle, bool isOn) {
    // The first match wins, so two children with one name would both write the first one's
    // setting.
    auto it = std::find(listToggleName.begin(), listToggleName.end(), nameToggle);
    GameManager* gm = GameManager::instance.get();
    if (it == listToggleName.end() || !gm) {
        engine::Log::warning("SettingController: switch '{}' is not a setting of this panel", nameToggle);
        return;
    }
    const auto i = static_cast<std::size_t>(it - listToggleName.begin());
    if (i >= gm->listSetting.size()) {
        engine::Log::warning("SettingController: switch '{}' (child {}) has no setting", nameToggle, i);
        return;
    }
    gm->listSetting[i] = isOn;
    // On a first run the user folder may not exist yet; the change would be lost with it.
    engine::FileSystem::createDirectory(gm->pathStorageFolderUserLocal);
    gm->saveSetting();
}

}  // namespace hueworks
