/*
 * Loads one category's pictures from storage and builds a tile for each. loadCategory() runs in a
 * fixed order: copy or update the shipped files, decode the pictures, put progress images over
 * them, settle the lock lists, sort, then create tiles and report to Library. The lists filled on
 * the way (textures, done, in progress, locked, unlocked) are what tile building reads, so each
 * has to be complete before createBtns(). The player's own pictures take the same path without the
 * shipped copy and lock list.
 */
#include "menu/library/LibraryCategoriesControl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/catalogue/CategoryList.h"
#include "game/catalogue/ShippedPictures.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"
#include "game/storage/MyPictures.h"
#include "game/storage/PaintedShare.h"
#include "game/storage/PictureFile.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/TileGrid.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/library/PictureOrder.h"
#include "menu/library/PictureTile.h"

namespace hueworks {

using engine::FileSystem;

namespace {

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Gives null for a picture that can't be loaded. The reason is logged unless the file is simply
// missing.
std::shared_ptr<engine::Texture2D> decodePicture(const std::string& path, const std::string& name) {
    std::string why;
    auto texture = PictureFile::load(path, name, &why);
    if (!texture && why != PictureFile::kMissing)
        engine::Log::warning("Picture {} is left out: {}", path, why);
    return texture;
}

// Cuts at the last dot only: "cat.v2.png" gives "cat.v2", and a name without a dot comes back
// whole.
std::string stem(const std::string& file) {
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

void LibraryCategoriesControl::start() {
    loadCategory();
}

void LibraryCategoriesControl::loadCategory() {
    library = gameObject()->getComponentInParent<Library>();
    // Laid out before anything is loaded, since sizeContent later reads the scroll area's width.
    layOut(MenuFrame::of(*this));
    GameManager* gm = GameManager::instance.get();
    // pathCategory becomes a folder name in the paths below, so it has to be a plain name before
    // it is joined to them.
    if (!gm || !FileSystem::isPlainName(pathCategory)) {
        engine::Log::error("Category page '{}': no game manager or not a plain category name; left empty",
                           pathCategory);
        // Reports even though nothing was loaded: Library waits for as many reports as it has
        // pages.
        if (library) library->CallbackInitTab();
        return;
    }
    pathDefault = gm->pathStorageFolderPictureDefault + "/" + pathCategory;
    pathProgress = gm->pathStorageFolderPictureProgress + "/" + pathCategory;
    pathDone = pathProgress + "/DoneData";
    // Needed before dropFinishedPictures and setTag, which both look names up in the done list.
    readPictureDoneData();
    // The player's own pictures have nothing shipped to copy and no lock list; they are never new.
    const bool shipped = !MyPictures::isCategory(pathCategory);
    // Taken before the copy, which fills this folder; asked afterwards, it could no longer tell a
    // first run.
    const bool firstRun = !FileSystem::isDirectory(pathDefault);
    if (firstRun && shipped) {
        copyShippedPictures();
        takeShippedLockList();
    }
    // After a first-run copy the update copy would write the same files again.
    if (gm->isUpdatedPicture && !firstRun && shipped) copyShippedPictures();
    // Writes the new list before readLockedData runs below, as that call replaces the list in
    // memory with the saved one.
    if (gm->isUpdatedLock && shipped) {
        takeShippedLockList();
        writeLockedData();
    }
    readDefaultPictures();
    if (FileSystem::isDirectory(pathProgress)) {
        applyProgressImages();
        // Only needed in this branch: the done list is kept under the progress folder, so without
        // that folder there are no finished names to drop.
        if (gm->setting(GameManager::HideFinished)) dropFinishedPictures();
        readLockedData();
    } else if (shipped) {
        firstSeen();
    } else {
        // Makes the folders without a lock file and without telling the NewCategoryWatcher, so the
        // player's own page is not announced as new.
        FileSystem::createDirectory(pathProgress + "/RewardPicture");
    }
    // Tiles are created in list order and ask isLocked() one by one, so the sort and the unlocked
    // list must both come before createBtns.
    sortListOrder();
    sizeContent(static_cast<int>(listTextures.size()));
    readUnlockedData();
    createBtns();
    // Comes last because the final report lets Library clear the update flags this load has read.
    if (library) library->CallbackInitTab();
}

void LibraryCategoriesControl::copyShippedPictures() {
    ShippedPictures::copyCategory(pathCategory, pathDefault);
}

// When there is no shipped list, listLocked keeps what it had.
void LibraryCategoriesControl::takeShippedLockList() {
    if (auto locked = ShippedPictures::lockedList(pathCategory)) listLocked = std::move(*locked);
}

void LibraryCategoriesControl::readDefaultPictures() {
    for (const std::string& file : FileSystem::listFiles(pathDefault)) {
        auto texture = decodePicture(pathDefault + "/" + file, stem(file));
        // A shipped PNG that fails to decode is requested again from ShippedPictures, and is left
        // out only if that fails too. The player's own pictures have no such source.
        if (!texture && file.ends_with(".png") && !MyPictures::isCategory(pathCategory))
            texture = ShippedPictures::restorePicture(pathCategory, stem(file), pathDefault);
        if (texture) listTextures.push_back(std::move(texture));
    }
}

void LibraryCategoriesControl::applyProgressImages() {
    // Works from a copy because slots are replaced during the loop; the copy keeps the old
    // texture, whose name is still being read, alive.
    const auto entries = listTextures;
    for (const auto& entry : entries) {
        const std::string path = pathProgress + "/" + entry->name + ".png";
        if (!FileSystem::isFile(path)) continue;
        if (auto progress = decodePicture(path, entry->name)) {
            for (auto& slot : listTextures)
                if (slot->name == entry->name) slot = progress;
        }
        // Recorded whenever the progress file exists, even if it did not decode. The tile then
        // shows the default picture but still counts as started.
        listPictureInProgress.push_back(entry->name);
    }
}

void LibraryCategoriesControl::dropFinishedPictures() {
    std::erase_if(listTextures, [this](const auto& t) { return contains(listPictureDone, t->name); });
}

void LibraryCategoriesControl::firstSeen() {
    // The folder has to exist first, since writeLockedData does nothing without it. If it can't be
    // made, the shipped list stays in memory and locks the pictures for this session.
    if (!FileSystem::createDirectory(pathProgress + "/RewardPicture"))
        engine::Log::error("Progress folder {} could not be created", pathProgress);
    // The list in memory is empty unless an update is pending: writing it would free every locked picture.
    takeShippedLockList();
    writeLockedData();
    readLockedData();
    if (GameManager::instance)
        if (auto* watcher = GameManager::instance->gameObject()->getComponent<NewCategoryWatcher>())
            watcher->categoryFirstSeen();
}

// As with the two lock files, a failed read leaves the list in memory unchanged.
void LibraryCategoriesControl::readPictureDoneData() {
    const std::string path = pathDone + "/PictureDoneData";
    if (auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList))
        listPictureDone = std::move(*lines);
}

std::shared_ptr<engine::Texture2D> LibraryCategoriesControl::createLocalTexture(
    const engine::Texture2D& image) {
    return ShippedPictures::createLocalTexture(image);
}

void LibraryCategoriesControl::saveTextureToPNGFirstTime(const engine::Texture2D& image) const {
    ShippedPictures::savePNG(image, pathDefault);
}

void LibraryCategoriesControl::writeLockedData() const {
    const std::string folder = pathProgress + "/RewardPicture";
    // On an update for a category not opened before, the folder is not there yet; firstSeen
    // creates it and writes the list then.
    if (!FileSystem::isDirectory(folder)) return;
    if (!FileSystem::writeAllLines(folder + "/Locked", listLocked))
        engine::Log::error("Lock file {}/Locked could not be written", folder);
}

void LibraryCategoriesControl::readLockedData() {
    const std::string path = pathProgress + "/RewardPicture/Locked";
    if (auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList)) listLocked = std::move(*lines);
}

void LibraryCategoriesControl::readUnlockedData() {
    const std::string path = pathProgress + "/RewardPicture/Unlocked";
    if (auto lines = FileSystem::readAllLines(path, FileLimits::kPictureList))
        listUnlocked = std::move(*lines);
}

void LibraryCategoriesControl::sortListOrder() {
    PictureOrder::sort(listTextures, [](const std::shared_ptr<engine::Texture2D>& t) -> const std::string& {
        return t->name;
    });
}

// The unlocked list wins, so unlocking a picture needs no change to the lock file, and an updated
// lock file does not lock it again.
bool LibraryCategoriesControl::isLocked(const std::string& pictureName) const {
    return contains(listLocked, pictureName) && !contains(listUnlocked, pictureName);
}

// The cast drops nothing, as the height is a whole number of tiles and gaps.
int LibraryCategoriesControl::contentHeight(float width, int n) {
    return static_cast<int>(TileGrid::contentHeight(width, n));
}

int LibraryCategoriesControl::tileSize(float width) {
    return TileGrid::cell(width);
}

void LibraryCategoriesControl::layOut(const MenuFrame& frame) {
    const float gap = 0.01f * MenuFrame::kH;
    if (auto* page = dynamic_cast<engine::RectTransform*>(transform())) {
        page->setAnchors({0, 0}, {1, 1});
        page->setOffsetMin({0, gap});
        // Leaves room for the header plus one gap. With kH at 1920 the gap is 19.2, the same as at
        // the bottom edge.
        page->setOffsetMax({0, -(LibraryHeaderLocation::headerHeight(frame) + gap)});
    }
    if (scrollArea) scrollArea->setSizeDelta({0, 0});
}

void LibraryCategoriesControl::sizeContent(int n) {
    if (!scrollContent) return;
    // Top-anchored across the page less the margins; the grid keeps the height to its tiles later.
    scrollContent->setAnchors({0, 1}, {1, 1});
    scrollContent->setPivot({0.5f, 1});
    // The grid is measured by the scroll area's width, not the content's, to match what
    // TileGrid::fit uses. The design width stands in when there is no scroll area.
    const float width = scrollArea ? scrollArea->size().x : MenuFrame::kW;
    scrollContent->setSizeDelta(
        {static_cast<float>(kContentWidthOffset), static_cast<float>(contentHeight(width, n))});
    scrollContent->setAnchoredPosition({0, 0});
}

void LibraryCategoriesControl::createBtns() {
    if (!tileTemplate || !scrollContent) {
        engine::Log::error("Category page '{}': no tile template or content; no tiles", pathCategory);
        return;
    }
    for (const auto& entry : listTextures) buildTile(entry);
}

void LibraryCategoriesControl::buildTile(const std::shared_ptr<engine::Texture2D>& entry) {
    engine::GameObject* tile = tileTemplate(scrollContent.get());
    auto* holder = tile ? tile->getComponent<PictureHolderBtn>() : nullptr;
    // The lock, image and tag children are fetched by index below, so a tile with fewer than four
    // children is turned away first.
    if (!holder || tile->transform()->childCount() < 4) {
        engine::Log::error("Tile template lacks its tile component or its four children");
        return;
    }
    tile->transform()->setPosition({0, 0, 0});
    tile->transform()->setRotation(0);
    tile->setName(entry->name);
    holder->buttonName = entry->name;
    holder->texture = entry;
    // Library::addPage names the page object after its category, so this equals pathCategory;
    // renaming the page would break the link.
    holder->category = gameObject()->name();
    // The player's own pictures have options (Remove among them) right in the library.
    PictureTile::showOptions(*tile, MyPictures::isCategory(pathCategory));
    holder->isLocked = isLocked(entry->name);
    holder->child(PictureHolderBtn::LockChild)->setActive(holder->isLocked);
    setTag(*tile, entry->name, *entry);
    // The sprite covers the whole texture. For a started picture that texture is the progress
    // image, because applyProgressImages has already swapped it in.
    if (auto* image = holder->child(PictureHolderBtn::ImageChild)->getComponent<engine::Image>())
        image->setSprite(engine::Sprite::create(
            entry, {0, 0, static_cast<float>(entry->width()), static_cast<float>(entry->height())}, {0, 0}));
}

void LibraryCategoriesControl::setTag(engine::GameObject& tile, const std::string& name,
                                      const engine::Texture2D& image) const {
    engine::GameObject* tag = tile.transform()->getChild(PictureHolderBtn::TagChild)->gameObject();
    auto* rect = dynamic_cast<engine::RectTransform*>(tag->transform());
    auto* picture = tag->getComponent<engine::Image>();
    constexpr float w = MenuFrame::kW;
    std::shared_ptr<engine::Sprite> sprite;
    std::string caption;
    bool done = false;
    engine::Vector2 size{0.15f * w, 0.0525f * w};
    engine::Vector3 at{0.015f * w, -0.015f * w, 0};
    GameManager* gm = GameManager::instance.get();
    std::optional<float> share;
    if (contains(listPictureDone, name) && gm && !gm->setting(GameManager::HideFinished)) {
        sprite = tagDone, caption = MenuArt::icon(0xE876), done = true;
        size = {0.06f * w, 0.06f * w};
        at = {0.01f * w, -0.01f * w, 0};
    } else if (contains(listPictureInProgress, name)) {
        sprite = tagInProgress, caption = "Started";
        // The share painted, when the order file says it; a progress image alone says only "started".
        if (auto painted = PaintedShare::of(pathCategory, name)) {
            // A picture painted to 37 percent gets the caption "37%" and a share of 0.37.
            caption = std::to_string(painted->percent()) + "%";
            share = static_cast<float>(painted->percent()) / 100.0f;
        }
    } else if (image.width() >= 50) {
        // Goes by the texture's width alone: 50 pixels earns the tag and 49 does not.
        sprite = tagEpic, caption = "Epic";
    }
    // Called before the early return so that every tile is updated; an empty share is passed for
    // finished, untouched and epic pictures, and for started ones with no known percentage.
    PictureTile::showShare(tile, share);
    if (caption.empty()) {
        tag->setActive(false);
        return;
    }
    tag->setActive(true);
    if (picture) picture->setSprite(sprite);
    // From the tile's top-left corner (its pivot), in design units.
    if (rect) engine::Ui::anchor(rect, {0, 1}, {0, 1}, {at.x, at.y}, size);
    // The tag's label sits on its first child; the finished tag shows a check mark from the icon font.
    if (tag->transform()->childCount() > 0)
        if (auto* label = tag->transform()->getChild(0)->gameObject()->getComponent<engine::Text>()) {
            label->setText(caption);
            label->setFontId(done ? MenuArt::kIconFont : MenuArt::kTextFont);
            // The font follows the tag's height: 56.7 gives 28 for words, and 64.8 gives 48 for
            // the check mark.
            label->setFontSize(static_cast<int>(size.y * (done ? 0.75f : 0.5f)));
        }
}

}  // namespace hueworks
