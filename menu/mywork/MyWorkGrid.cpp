/*
 * Fills a scrolling grid with tiles for the stored progress images that a subclass accepts through
 * lists(). start and update keep asking buildWhenShown until the grid's canvas is visible, which
 * then runs ShowInProgress a single time. That walks the library's categories; scanCategory loads
 * the matching files and passes them to createBtns through the members listTextures and
 * categoryBtn. count_ drives both the content's height and the empty hint, so sizeContent has to
 * follow a change to it.
 */
#include "menu/mywork/MyWorkGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureFile.h"
#include "menu/kit/MenuFrame.h"
#include "menu/kit/TileGrid.h"
#include "menu/library/Library.h"
#include "menu/library/PictureHolderBtn.h"
#include "menu/library/PictureTile.h"

namespace hueworks {

using engine::FileSystem;

namespace {

// Cuts at the last dot: "a.b.png" gives "a.b", and a name without a dot comes back unchanged.
std::string stem(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

}  // namespace

std::vector<std::string> MyWorkGrid::readPictureDoneData(const std::string& path) {
    // A list that cannot be read counts as empty, so the category's images are then taken as
    // unfinished.
    return FileSystem::readAllLines(path, FileLimits::kPictureList).value_or(std::vector<std::string>{});
}

int MyWorkGrid::contentHeight(float width, int n) {
    return static_cast<int>(TileGrid::contentHeight(width, n));
}

void MyWorkGrid::buildWhenShown() {
    if (built_) return;
    // The home screens are hidden by switching their canvas off: the grid waits until its screen shows.
    auto* canvas = gameObject()->getComponentInParent<engine::Canvas>();
    // A grid with no canvas above it does not wait and is built at once.
    if (canvas && !canvas->shownInHierarchy()) return;
    // Set before the scan, so a scan that fails is not repeated on the next frame.
    built_ = true;
    ShowInProgress();
}

// Expects a grid without tiles: the count restarts at 0, but tiles already there are not removed.
void MyWorkGrid::ShowInProgress() {
    count_ = 0;
    GameManager* gm = GameManager::instance.get();
    if (!gm || !library) {
        engine::Log::error("My Work grid {}: no GameManager or library; the grid stays empty", name());
        sizeContent();
        return;
    }
    for (const std::string& entry : library->pictureCategories()) scanCategory(entry);
    sizeContent();
}

void MyWorkGrid::scanCategory(const std::string& entry) {
    // Relies on ShowInProgress having checked that the GameManager exists.
    pathProgress = GameManager::instance->pathStorageFolderPictureProgress + "/" + entry;
    listPictureDone = readPictureDoneData(pathProgress + "/DoneData/PictureDoneData");
    if (!FileSystem::isDirectory(pathProgress)) return;
    for (const std::string& file : FileSystem::listFiles(pathProgress)) {
        const std::string picture = stem(file);
        // The list is compared with names without their extension, and the whole name has to
        // match.
        const bool finished =
            std::find(listPictureDone.begin(), listPictureDone.end(), picture) != listPictureDone.end();
        if (!lists(finished)) continue;
        std::string why;
        auto texture = PictureFile::load(pathProgress + "/" + file, picture, &why);
        if (!texture) {
            // One unreadable image costs its own tile; the scan goes on with the next file.
            engine::Log::warning("My Work: {}/{} has no tile: {}", pathProgress, file, why);
            continue;
        }
        // Handed over one at a time and cleared afterwards, so the grid keeps no hold on the
        // texture once its tile has it.
        listTextures = {texture};
        categoryBtn = entry;
        createBtns();
        ++count_;
        listTextures.clear();
    }
}

void MyWorkGrid::dropTile(const std::string& category, const std::string& name) {
    if (!gridContent) return;
    for (int i = 0; i < gridContent->childCount(); ++i) {
        engine::GameObject* tile = gridContent->getChild(i)->gameObject();
        auto* holder = tile->getComponent<PictureHolderBtn>();
        // A tile already queued for destruction can still be among the children; skipping it keeps
        // a repeated call from lowering count_ twice. Category and name must both match, since two
        // categories may use the same name.
        if (!holder || tile->destroyQueued() || holder->category != category || holder->buttonName != name)
            continue;
        engine::Object::destroy(tile);
        --count_;
        sizeContent();
        return;
    }
}

void MyWorkGrid::sizeContent() {
    if (emptyHint) emptyHint->setActive(count_ == 0);
    if (!gridContent) return;
    const float width = gridScrollArea ? gridScrollArea->size().x : MenuFrame::kW;
    const float h = static_cast<float>(contentHeight(width, count_));
    // Top-anchored across the section less the margins; its grid keeps the height to its tiles.
    gridContent->setAnchors({0, 1}, {1, 1});
    gridContent->setPivot({0.5f, 1});
    // With the anchors spanning the section and the pivot in the middle, -40 leaves a margin of 20
    // on either side.
    gridContent->setSizeDelta({-40, h});
    gridContent->setAnchoredPosition({0, 0});
}

void MyWorkGrid::createBtns() {
    if (!pictureHolder || !gridContent) {
        engine::Log::error("My Work grid {}: no tile template or grid content", name());
        return;
    }
    for (const auto& image : listTextures) {
        engine::GameObject* tile = pictureHolder(gridContent.get());
        auto* holder = tile ? tile->getComponent<PictureHolderBtn>() : nullptr;
        // Checked before the tag and lock children are fetched by index below.
        if (!holder || tile->transform()->childCount() < 4) {
            engine::Log::error("My Work: the tile template lacks its tile component or its four children");
            return;
        }
        tile->transform()->setPosition({0, 0, 0});
        tile->transform()->setRotation(0);
        tile->setName(image->name);
        // This name and the category below are what dropTile later finds the tile by.
        holder->buttonName = image->name;
        holder->texture = image;
        holder->category = categoryBtn;
        holder->isLocked = false;
        holder->child(PictureHolderBtn::TagChild)->setActive(false);
        holder->child(PictureHolderBtn::LockChild)->setActive(false);
        // Under the picture, which stands above the button's row.
        PictureTile::showOptions(*tile, true);
        if (holder->image)
            holder->image->setSprite(engine::Sprite::create(
                image, {0, 0, static_cast<float>(image->width()), static_cast<float>(image->height())},
                {0, 0}));
    }
}

}  // namespace hueworks
