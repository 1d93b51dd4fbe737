#include "game/storage/PictureOpener.h"

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/catalogue/CategoryList.h"
#include "game/catalogue/ShippedPictures.h"
#include "game/storage/GameManager.h"
#include "game/storage/LibraryBookmark.h"
#include "game/storage/LoadingScreen.h"
#include "game/storage/PictureLocks.h"
#include "game/storage/SceneNumbers.h"

namespace hueworks {

using engine::FileSystem;

namespace {

// The catalogue's first-run copy of a category, when no library page has made it yet.
bool ensureDefaultArts(const CurrentPicture& picture) {
    if (FileSystem::isDirectory(picture.pathPictureDefault)) return true;
    if (!CategoryList::exists(picture.category)) {
        engine::Log::error("open: no shipped category '{}'", picture.category);
        return false;
    }
    ShippedPictures::copyCategory(picture.category, picture.pathPictureDefault);
    return FileSystem::isDirectory(picture.pathPictureDefault);
}

// A category seen for the first time gets its progress folder and lock list, as the catalogue writes them.
void ensureProgressFolder(const CurrentPicture& picture) {
    if (FileSystem::isDirectory(picture.pathPictureProgress)) return;
    FileSystem::createDirectory(picture.pathPictureProgress + "/RewardPicture");
    if (auto locked = ShippedPictures::lockedList(picture.category))
        FileSystem::writeAllLines(picture.pathPictureProgress + "/RewardPicture/Locked", *locked);
}

// The coloring scene is handed the picture as it loads.
bool loadColoringScene(const CurrentPicture& picture) {
    if (LoadingScreen* screen = LoadingScreen::instance.get())
        return screen->loading(kGameSceneBuildIndex, picture);
    // No home scene around it (a test or a bench): the same background load without the cover.
    if (engine::Engine::current().scenes().loadSceneAsync(kGameSceneBuildIndex, picture)) return true;
    engine::Log::error("open: the coloring scene is not registered");
    return false;
}

}  // namespace

// The names are checked here, once: from here on the picture's files are named from its CurrentPicture.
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
    const CurrentPicture picture = manager->pictureOf(category, pictureName);
    if (!ensureDefaultArts(picture)) return false;
    if (!FileSystem::isFile(picture.picturePath())) {
        engine::Log::error("open: no picture {}", picture.picturePath());
        return false;
    }
    ensureProgressFolder(picture);
    if (lock == Lock::UnlockFree && PictureLocks::isLocked(picture.pathPictureProgress, pictureName) &&
        !PictureLocks::unlock(picture.pathPictureProgress, pictureName))
        return false;
    manager->setCurrentPicture(category, pictureName);
    LibraryBookmark::get().category = category;
    return loadColoringScene(picture);
}

}  // namespace hueworks
