/*
 * Acts on one picture at a time: takeTile stores the tile's category, name and folder paths, and
 * the button handlers work from those fields. Restart runs the whole Delete path before it opens
 * the picture. Delete resets the stored progress, refreshes the library tile and destroys the tile
 * the popup was opened from, unless that is the library's own. Removal goes through a confirmation
 * card and touches tiles only once the picture itself has been removed. Visibility is the canvas's
 * enabled flag.
 */
#include "menu/mywork/selectionPopup.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"
#include "game/storage/MyPictures.h"
#include "game/storage/PictureFile.h"
#include "game/storage/PictureOpener.h"
#include "menu/kit/MenuFrame.h"
#include "menu/library/Library.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/mywork/MyWorkGrid.h"

namespace hueworks {

using engine::FileSystem;

void selectionPopup::start() {
    constexpr float w = MenuFrame::kW;
    if (popupWindow) popupWindow->setSizeDelta({0.6f * w, 0.6f * w});
    if (popupTitle) popupTitle->setSizeDelta({0.55f * w, 0.18f * w});
    for (auto* b : {RestartBtn.get(), DeleteBtn.get(), cancelBtn.get()})
        if (b) b->setSizeDelta({0.55f * w, 0.12f * w});
    showOptions(false);
    hide();
}

// The window grows by one button step when Remove is shown: two steps give a height of 0.6w with
// Cancel at -0.52w, three give 0.735w and -0.655w. The confirmation card is closed here too, so it
// and the options are not shown together.
void selectionPopup::showOptions(bool removable) {
    constexpr float w = MenuFrame::kW;
    const float steps = removable ? 3 : 2;
    if (popupWindow) {
        popupWindow->gameObject()->setActive(true);
        popupWindow->setSizeDelta({0.6f * w, (0.6f + (steps - 2) * kButtonStep) * w});
    }
    if (RemoveBtn) RemoveBtn->gameObject()->setActive(removable);
    if (cancelBtn) cancelBtn->setAnchoredPosition({0, -(kFirstButton + steps * kButtonStep) * w});
    if (removeConfirm) removeConfirm->setActive(false);
}

// The parameter type is qualified because the member PictureHolderBtn hides the class name inside
// this class.
void selectionPopup::takeTile(hueworks::PictureHolderBtn& tile) {
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error("selectionPopup: no GameManager; the popup stays closed");
        return;
    }
    // Without a manager the fields keep their earlier values. pathColoredData ends in a slash, so
    // the picture name is appended to it directly; the other paths need one added.
    pathDefault = gm->pathStorageFolderPictureDefault + "/" + tile.category;
    pathProgress = gm->pathStorageFolderPictureProgress + "/" + tile.category;
    pathColoredData = pathProgress + "/ColoredData/";
    category = tile.category;
    buttonName = tile.buttonName;
    PictureHolderBtn = &tile;
    // Laid out before the canvas is enabled, so the popup appears with the buttons that fit this
    // picture's category.
    showOptions(MyPictures::isCategory(category));
    if (canvas) canvas->setEnabled(true);
}

bool selectionPopup::shown() const {
    return canvas && canvas->enabled();
}

void selectionPopup::hide() {
    if (canvas) canvas->setEnabled(false);
}

void selectionPopup::cancelBtnClick() {
    hide();
}

void selectionPopup::RestartBtnClick() {
    if (AdsController::instance) AdsController::instance->showAdsMyWork("Restart");
    const bool picked = !buttonName.empty();
    // Clears the progress, drops the tile and hides the popup, but leaves category and buttonName
    // set, which the opener needs next.
    deleteBtnclick();
    // The popup's folders are the category's own, so the opener sets the same five fields.
    if (picked) PictureOpener::open(category, buttonName);
}

void selectionPopup::deleteBtnclick() {
    if (AdsController::instance) AdsController::instance->showAdsMyWork("Delete");
    // Without a picture (the popup was never filled) there is nothing to reset: the paths would name folders.
    if (buttonName.empty()) {
        engine::Log::warning("selectionPopup: no picture chosen; nothing to reset");
    } else {
        resetImageProgress();
        updateImgInLibrary();
    }
    // A My Pictures page's own tile stays in the library, showing the picture uncoloured again.
    if (PictureHolderBtn && PictureHolderBtn->gameObject() != libraryTile())
        engine::Object::destroy(PictureHolderBtn->gameObject());
    // buttonName stays set here, unlike after a removal, because RestartBtnClick still reads it.
    PictureHolderBtn = nullptr;
    hide();
}

void selectionPopup::removeBtnClick() {
    if (!MyPictures::isCategory(category)) return;
    if (removeMessage)
        removeMessage->setText("The picture and its progress are deleted. This cannot be undone.");
    // The card replaces the options window; keepBtnClick brings the window back through
    // showOptions.
    if (popupWindow) popupWindow->gameObject()->setActive(false);
    if (removeConfirm) removeConfirm->setActive(true);
}

void selectionPopup::keepBtnClick() {
    showOptions(MyPictures::isCategory(category));
}

void selectionPopup::confirmRemoveClick() {
    // The removal comes first and the tiles follow only if it succeeds. On failure the card stays
    // open with the new message.
    if (!MyPictures::isCategory(category) || !MyPictures::remove(buttonName)) {
        // Nothing was lost: the picture stays where it was, and the player is told.
        if (removeMessage) removeMessage->setText("This picture could not be removed.");
        return;
    }
    for (auto& grid : myWorkGrids)
        if (grid) grid->dropTile(category, buttonName);
    // Must run before buttonName is cleared, since libraryTile finds the tile by that name, and
    // after the removal, since it asks whether any pictures are left.
    dropFromLibrary();
    PictureHolderBtn = nullptr;
    buttonName.clear();
    hide();
}

// When the last own picture is gone the whole category page goes; otherwise just the one tile
// does.
void selectionPopup::dropFromLibrary() {
    Library* library = libraryCanvas ? libraryCanvas->getComponent<Library>() : nullptr;
    if (library && !MyPictures::hasPictures())
        library->removePage(category);
    else if (engine::GameObject* tile = libraryTile())
        engine::Object::destroy(tile);
}

void selectionPopup::resetImageProgress() {
    FileSystem::deleteFile(pathProgress + "/" + buttonName + ".png");
    FileSystem::createDirectory(pathColoredData);
    // The colouring order is emptied, not deleted, so the file exists afterwards when the write
    // succeeds.
    if (!FileSystem::writeAllText(pathColoredData + buttonName, ""))
        engine::Log::error("selectionPopup: coloring order {}{} could not be emptied", pathColoredData,
                           buttonName);
    pathDoneData = pathProgress + "/DoneData";
    FileSystem::createDirectory(pathDoneData);
    const std::string donePath = pathDoneData + "/PictureDoneData";
    auto lines =
        FileSystem::readAllLines(donePath, FileLimits::kPictureList).value_or(std::vector<std::string>{});
    // Takes out the first line equal to the name and keeps the order of the rest; a picture that
    // was never finished changes nothing in the list.
    if (auto it = std::find(lines.begin(), lines.end(), buttonName); it != lines.end()) lines.erase(it);
    if (!FileSystem::writeAllLines(donePath, lines))
        engine::Log::error("selectionPopup: finished list {} could not be written", donePath);
}

// Walks down first children from the category's page and returns null when the page or the tile is
// not there. Depth 0 only steps into the scroll view; depths 1 and 2 search by name, which covers
// both page shapes.
engine::GameObject* selectionPopup::libraryTile() const {
    if (!libraryCanvas || libraryCanvas->transform()->childCount() < 2) return nullptr;
    engine::Transform* level = libraryCanvas->transform()->getChild(1)->find(category);
    // Page, scroll view, viewport, content; a page whose scroll view is its own viewport has one level less.
    for (int depth = 0; level && depth < 3; ++depth) {
        level = level->childCount() > 0 ? level->getChild(0) : nullptr;
        if (level && depth >= 1)
            if (engine::Transform* tile = level->find(buttonName)) return tile->gameObject();
    }
    return nullptr;
}

void selectionPopup::updateImgInLibrary() {
    std::string match;
    for (const std::string& file : FileSystem::listFiles(pathDefault)) {
        // The prefix test is only a quick filter. For the name "cat", "cat2.png" passes it but its
        // stem "cat2" fails the exact comparison below, while "cat.png" matches.
        if (file.rfind(buttonName, 0) != 0) continue;
        const auto dot = file.rfind('.');
        if ((dot == std::string::npos ? file : file.substr(0, dot)) == buttonName) {
            match = file;
            break;
        }
    }
    if (match.empty()) return;
    std::string why;
    auto texture = PictureFile::load(pathDefault + "/" + match, buttonName, &why);
    if (!texture) {
        engine::Log::warning("selectionPopup: {}/{} cannot be shown ({}); the library tile stays",
                             pathDefault, match, why);
        return;
    }
    engine::GameObject* tile = libraryTile();
    // The tile needs two children: the first carries the picture and the second is switched off
    // once the uncoloured image is in place.
    if (!tile || tile->transform()->childCount() < 2) return;
    if (auto* image = tile->transform()->getChild(0)->gameObject()->getComponent<engine::Image>())
        image->setSprite(engine::Sprite::create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0, 0}));
    tile->transform()->getChild(1)->gameObject()->setActive(false);
}

}  // namespace hueworks
