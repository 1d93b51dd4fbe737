/*
 * Opens a picture by category and name. Both names must pass as plain path components before they
 * are joined into paths; then the category's default pictures are made present, the picture file
 * is looked up, the progress folder is prepared, and the manager is told the current picture just
 * before the coloring scene is requested. The folder paths come from the running GameManager, so
 * one must exist first.
 */
#include "game/storage/PictureOpener.h"

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "game/storage/GameManager.h"
#include "menu/CategoryList.h"
#include "menu/ShippedPictures.h"

namespace hueworks {

using engine::FileSystem;

bool PictureOpener::isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is needed: without it the string would end at the embedded NUL, and a name
    // containing a NUL byte would pass.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool PictureOpener::ensureDefaultArts(const std::string& category) {
    if (!GameManager::instance || !isPlainName(category)) return false;
    const std::string target = GameManager::instance->pathStorageFolderPictureDefault + "/" + category;
    // A folder that exists is taken as complete, even for a category the shipped list does not
    // have.
    if (FileSystem::isDirectory(target)) return true;
    if (!CategoryList::exists(category)) {
        engine::Log::warning("open: no shipped category '{}'", category);
        return false;
    }
    // The catalogue's first-run copy: staged and renamed into place whole.
    ShippedPictures::copyCategory(category, target);
    return FileSystem::isDirectory(target);
}

void PictureOpener::ensureProgressFolder(const std::string& category) {
    // Expects a running GameManager; open() has checked that before calling.
    const std::string progress = GameManager::instance->pathStorageFolderPictureProgress + "/" + category;
    if (FileSystem::isDirectory(progress)) return;
    // A category seen for the first time gets its lock list too, as the catalogue writes it.
    FileSystem::createDirectory(progress + "/RewardPicture");
    if (auto locked = ShippedPictures::lockedList(category))
        FileSystem::writeAllLines(progress + "/RewardPicture/Locked", *locked);
}

bool PictureOpener::open(const std::string& category, const std::string& pictureName) {
    if (!GameManager::instance) {
        engine::Log::error("open: no GameManager is running");
        return false;
    }
    if (!isPlainName(category) || !isPlainName(pictureName)) {
        engine::Log::error("open: '{}/{}' is not a picture name", category, pictureName);
        return false;
    }
    if (!ensureDefaultArts(category)) return false;
    GameManager& manager = *GameManager::instance;
    const std::string file = manager.pathStorageFolderPictureDefault + "/" + category + "/" + pictureName + ".png";
    if (!FileSystem::isFile(file)) {
        engine::Log::error("open: no picture {}", file);
        return false;
    }
    ensureProgressFolder(category);
    manager.setCurrentPicture(category, pictureName);
    return engine::Engine::current().scenes().loadScene(kColoringSceneIndex);
}

}  // namespace hueworks
