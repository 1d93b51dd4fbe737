/*
 * Opens an unlocked picture at once and puts a rewarded ad in front of a locked one. A granted
 * reward clears the lock, adds the tile to its category's unlock file and then opens the picture.
 * The options popup is a separate path that passes the tile itself on.
 */
#include "menu/library/PictureHolderBtn.h"

#include "ads/AdsController.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureOpener.h"

namespace hueworks {

using engine::FileSystem;

void PictureHolderBtn::start() {
    // The popup reference is shared by the tiles, so the search runs only while it is still unset.
    if (!GameManager::pictureSelectionPopup && GameManager::instance)
        GameManager::instance->findPictureSelectionPopup();
}

void PictureHolderBtn::OnBtnClick() {
    if (!isLocked) {
        loadGameplay();
        return;
    }
    if (!AdsController::instance) {
        engine::Log::warning("Picture {}/{} is locked and no ads controller runs; nothing happens", category,
                             buttonName);
        return;
    }
    engine::Ref<PictureHolderBtn> self(this);
    AdsController::instance->showReward(
        [self](bool rewarded) {
            // The callback can arrive after the tile is gone, so self is tested first; without a
            // reward the tile stays locked.
            if (!rewarded || !self) return;
            self->isLocked = false;
            self->addUnlockIndex();
            self->loadGameplay();
        },
        kUnlockPlacement, {});
}

void PictureHolderBtn::loadGameplay() {
    PictureOpener::open(category, buttonName);
}

void PictureHolderBtn::popup() {
    engine::GameObject* target = GameManager::pictureSelectionPopup.get();
    auto* actions = target ? target->getComponent<PictureActions>() : nullptr;
    if (!actions) {
        engine::Log::warning("No picture action popup in this scene");
        return;
    }
    actions->takeTile(*this);
}

std::string PictureHolderBtn::unlockedFilePath() const {
    const std::string progress =
        GameManager::instance ? GameManager::instance->pathStorageFolderPictureProgress : "";
    return progress + "/" + category + "/RewardPicture/Unlocked";
}

void PictureHolderBtn::readUnlockedData() {
    const std::string path = unlockedFilePath();
    // A failed read leaves the list as it was; a successful one replaces it.
    if (auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList))
        listUnlocked = std::move(*lines);
}

void PictureHolderBtn::writeUnlockedData() {
    if (!FileSystem::writeAllLines(unlockedFilePath(), listUnlocked))
        engine::Log::error("Unlock file {} could not be written", unlockedFilePath());
}

void PictureHolderBtn::addUnlockIndex() {
    // Read first, because the write puts out the whole list: if the file holds A and B from other
    // tiles, adding C must write all three.
    readUnlockedData();
    listUnlocked.push_back(gameObject()->name());
    writeUnlockedData();
    // A tile may have no lock child.
    if (auto* lock = child(LockChild)) lock->setActive(false);
}

}  // namespace hueworks
