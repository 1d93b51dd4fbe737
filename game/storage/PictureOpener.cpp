#include "game/storage/PictureOpener.h"

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/LoadingScreen.h"
#include "game/SceneNumbers.h"
#include "game/catalogue/CategoryList.h"
#include "game/catalogue/ShippedPictures.h"
#include "game/storage/GameManager.h"
#include "game/storage/LibraryBookmark.h"
#include "game/storage/PictureLocks.h"

namespace hueworks {

using engine::FileSystem;

namespace {

// The catalogue's first-run copy of a category, when no library page has made it yet.
bool ensureDefaultArts(const GameManager& manager, const std::string& category) {
    const std::string target = manager.pathStorageFolderPictureDefault + "/" + category;
    if (FileSystem::isDirectory(target)) return true;
    if (!CategoryList::exists(category)) {
        engine::Log::error("open: no shipped category '{}'", category);
        return false;
    }
    ShippedPictures::copyCategory(category, target);
    return FileSystem::isDirectory(target);
}

// A category seen for the first time gets its progress folder and lock list, as the catalogue writes them.
void ensureProgressFolder(const GameManager& manager, const std::string& category) {
    const std::string progress = manager.pathStorageFolderPictureProgress + "/" + category;
    if (FileSystem::isDirectory(progress)) return;
    FileSystem::createDirectory(progress + "/RewardPicture");
    if (auto locked = ShippedPictures::lockedList(category))
        FileSystem::writeAllLines(progress + "/RewardPicture/Locked", *locked);
}

bool loadColoringScene() {
    if (LoadingScreen* screen = LoadingScreen::instance.get()) return screen->loading(kGameSceneBuildIndex);
    // No home scene around it (a test or a bench): the same background load without the cover.
    if (engine::Engine::current().scenes().loadSceneAsync(kGameSceneBuildIndex)) return true;
    engine::Log::error("open: the coloring scene is not registered");
    return false;
}

}  // namespace

bool PictureOpener::open(const std::string& category, const std::string& pictureName, Lock lock) {
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Log::error("open: no GameManager is running");
        return false;
    }
    if (!FileSystem::isPlainName(category) || !FileSystem::isPlainName(pictureName)) {
        engine::Log::error("open: '{}/{}' is not a picture name", category, pictureName);
        return false;
    }
    if (!ensureDefaultArts(*manager, category)) return false;
    const std::string file =
        manager->pathStorageFolderPictureDefault + "/" + category + "/" + pictureName + ".png";
    if (!FileSystem::isFile(file)) {
        engine::Log::error("open: no picture {}", file);
        return false;
    }
    ensureProgressFolder(*manager, category);
    const std::string progress = manager->pathStorageFolderPictureProgress + "/" + category;
    if (lock == Lock::UnlockFree && PictureLocks::isLocked(progress, pictureName) &&
        !PictureLocks::unlock(progress, pictureName))
        return false;
    manager->setCurrentPicture(category, pictureName);
    LibraryBookmark::get().category = category;
    return loadColoringScene();
}

}  // namespace hueworks
