/*
 * Fills the "Up next" strip with up to two tiles, each showing a picture not yet listed as
 * finished, from two different categories. start() gathers the usable categories; createFirstBtn()
 * tries the game manager's category first, and randomCategory() draws another for the second tile.
 * Both go through getImageList(), which either hands a picture to createBtn() or drops the
 * category and draws again. They share listCategory: a category leaves it once used or rejected,
 * which keeps the tiles apart and ends the recursion. When a draw finds it empty, the strip is
 * hidden.
 */
#include "game/endscreen/NextPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catalogue/CategoryList.h"
#include "game/catalogue/PictureHolder.h"
#include "game/storage/DisplaySettings.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureFile.h"
#include "game/theme/ThemeColor.h"

namespace hueworks {

using engine::FileSystem;

namespace {

// The picture names (file names without ".png") of a picture folder.
std::vector<std::string> pictureNames(const std::string& folder) {
    // The size test drops a file called just ".png", which would give an empty name; "cat.png"
    // gives "cat".
    std::vector<std::string> names;
    for (const std::string& file : FileSystem::listFiles(folder))
        if (file.size() > 4 && file.ends_with(".png")) names.push_back(file.substr(0, file.size() - 4));
    return names;
}

std::vector<std::string> linesOf(const std::string& path) {
    // A list that cannot be read counts as empty, so a category without saved lists has nothing
    // finished, locked or unlocked.
    return FileSystem::readAllLines(path, FileLimits::kPictureList).value_or(std::vector<std::string>{});
}

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string defaultFolder(const std::string& category) {
    return GameManager::instance ? GameManager::instance->pathStorageFolderPictureDefault + "/" + category
                                 : "";
}

std::string progressFolder(const std::string& category) {
    return GameManager::instance ? GameManager::instance->pathStorageFolderPictureProgress + "/" + category
                                 : "";
}

}  // namespace

// Held in a replaceable function, so the callers clamp whatever it returns before using it as an
// index.
std::function<int(int, int)> NextPicture::randomRange = engine::Random::range;

void NextPicture::start() {
    listCategory.clear();
    for (std::string& entry : CategoryList::split(CategoryList::current()))
        // Entries come from remote configuration: only plain folder names may become paths.
        if (entry != "Tutorial" && FileSystem::isPlainName(entry)) listCategory.push_back(std::move(entry));
    // Checked before createFirstBtn(), which dereferences the instance without a test of its own.
    if (!GameManager::instance) {
        engine::Log::error("Next picture: no game manager; no suggestions");
        gameObject()->setActive(false);
        return;
    }
    createFirstBtn();
    // The search for the first tile may have run out of categories and hidden the strip; no second
    // one is tried then.
    if (gameObject()->activeSelf()) randomCategory();
}

void NextPicture::removeCategory(const std::string& category) {
    const std::string victim = category;  // category may name an element of the list itself
    std::erase(listCategory, victim);
}

void NextPicture::createFirstBtn() {
    const GameManager& gm = *GameManager::instance;
    // Needs at least two pictures, the same limit as in getImageList(). Otherwise the category is
    // taken out of the list before the draw, so it cannot come up again.
    if (pictureNames(gm.pathPictureDefault).size() > 1) {
        getImageList(gm.category);
        return;
    }
    removeCategory(gm.category);
    randomCategory();
}

void NextPicture::randomCategory() {
    if (listCategory.empty()) {
        gameObject()->setActive(false);
        return;
    }
    const int count = static_cast<int>(listCategory.size());
    const int index = std::clamp(randomRange(0, count - 1), 0, count - 1);
    // A copy, so the name passed down the chain outlives the list entry that removeCategory()
    // erases.
    const std::string chosen = listCategory[static_cast<std::size_t>(index)];
    // This may call back into randomCategory(). It ends because a rejected category was drawn from
    // the list and is erased first, so every round has fewer left.
    getImageList(chosen);
}

void NextPicture::getImageList(const std::string& category) {
    std::vector<std::string> listImg = FileSystem::isPlainName(category)
                                           ? pictureNames(defaultFolder(category))
                                           : std::vector<std::string>{};
    if (listImg.size() > 1) {
        const std::string done = progressFolder(category) + "/DoneData";
        // Without this folder nothing has been finished here, so every picture is a candidate.
        if (!FileSystem::isDirectory(done)) {
            randomImg(listImg, category);
            return;
        }
        const auto finished = linesOf(done + "/PictureDoneData");
        // Equal counts are taken as a finished category without comparing names. With 5 pictures
        // and 3 different ones listed as finished, the draw is between the other 2.
        if (finished.size() != listImg.size()) {
            std::erase_if(listImg, [&](const std::string& n) { return contains(finished, n); });
            // A list with repeated names can cover every picture; such a category has no candidate.
            if (!listImg.empty()) {
                randomImg(listImg, category);
                return;
            }
        }
    }
    // Reached by a name that is not plain, by a folder with fewer than two pictures and by a
    // finished category.
    removeCategory(category);
    randomCategory();
}

void NextPicture::randomImg(const std::vector<std::string>& listImg, const std::string& category) {
    const int count = static_cast<int>(listImg.size());
    // listImg must not be empty: a count of 0 would give the bounds 0 and -1, and std::clamp
    // requires the lower one not to exceed the upper.
    const int index = std::clamp(randomRange(0, count - 1), 0, count - 1);
    createBtn(listImg[static_cast<std::size_t>(index)], category);
}

void NextPicture::readLockedData(const std::string& category) {
    const std::string folder = progressFolder(category) + "/RewardPicture";
    const auto unlocked = linesOf(folder + "/Unlocked");
    // Rebuilt for each tile, as the lists belong to one category. With a and b in Locked and b in
    // Unlocked, only a stays locked.
    listLocked.clear();
    for (std::string& line : linesOf(folder + "/Locked"))
        if (!contains(unlocked, line)) listLocked.push_back(std::move(line));
}

void NextPicture::createBtn(const std::string& name, const std::string& category) {
    readLockedData(category);
    engine::GameObject* tile = pictureBtn && contentGroup ? pictureBtn(contentGroup.get()) : nullptr;
    auto* holder = tile ? tile->getComponent<PictureHolder>() : nullptr;
    // A null holder stands for a missing factory, group, tile or component alike, and it is tested
    // before tile is used. The children are looked up further down, so their number is checked
    // here.
    if (!holder || tile->transform()->childCount() < 4) {
        engine::Log::error("Next picture: the tile template lacks its tile component or children");
        removeCategory(category);
        return;
    }
    tile->setName(name);
    // The tile must already be under contentGroup, because its place follows from its sibling
    // index.
    place(*tile);
    const std::string path = defaultFolder(category) + "/" + name + ".png";
    // An unreadable picture costs the tile only its image; the name, category and lock below are
    // still set.
    if (auto texture = PictureFile::load(path, name)) {
        engine::GameObject* picture = holder->child(PictureHolder::ImageChild);
        if (auto* image = picture->getComponent<engine::Image>())
            image->setSprite(engine::Sprite::create(
                texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                {0, 0}));
        if (auto* rect = dynamic_cast<engine::RectTransform*>(picture->transform()))
            rect->setSizeDelta({-60, -60});
        holder->texture = texture;
    } else {
        engine::Log::warning("Next picture: {} could not be read", path);
    }
    holder->buttonName = name;
    holder->category = category;
    // Takes the category out of the draw, so the second tile comes from another one.
    removeCategory(category);
    // All three are hidden first, whatever the template shows; only a locked picture gets its lock
    // back below.
    for (auto which : {PictureHolder::TagChild, PictureHolder::OptionsChild, PictureHolder::LockChild})
        holder->child(which)->setActive(false);
    if (!contains(listLocked, name)) return;
    holder->isLocked = true;
    engine::GameObject* lock = holder->child(PictureHolder::LockChild);
    lock->setActive(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(lock->transform())) rect->setSizeDelta({30, 24});
    colorBlink(*tile);
}

void NextPicture::place(engine::GameObject& tile) const {
    auto* rect = dynamic_cast<engine::RectTransform*>(tile.transform());
    if (!rect) return;
    const int index = rect->siblingIndex();
    const float step = static_cast<float>(kTileSide + kTileGap);
    rect->setAnchors({0, 0.5f}, {0, 0.5f});
    rect->setPivot({0.5f, 0.5f});
    // The pivot is the centre, so the first tile sits half a side from the left edge and the next
    // one a side and a gap further on. It also lets the swelling in colorBlink() spread evenly
    // around that point.
    rect->setAnchoredPosition({0.5f * static_cast<float>(kTileSide) + step * static_cast<float>(index), 0});
}

NextPicture* NextPicture::build(engine::Transform* parent, engine::PrefabFactory tileTemplate) {
    auto make = [](const char* name, engine::Transform* p) {
        auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, p);
        // The cast holds because the object was just created with a RectTransform.
        return static_cast<engine::RectTransform*>(go->transform());
    };
    // The 220 are the caption's 200 and a gap of 20. contentGroup starts at 220 and is two tiles
    // and one gap wide, so it ends at the strip's right edge.
    const float side = static_cast<float>(kTileSide), width = 220 + 2 * side + kTileGap;
    auto* root = make("NextPicture", parent);
    root->setAnchors({0.5f, 0}, {0.5f, 0});
    root->setPivot({0.5f, 0});
    root->setSizeDelta({width, side});
    // Above the end screen's two rows of buttons; the bottom belongs to the banner.
    root->setAnchoredPosition({0, kStripBottom});
    auto* caption = make("caption", root);
    caption->setAnchors({0, 0}, {0, 1});
    caption->setPivot({0, 0.5f});
    caption->setSizeDelta({200, 0});
    auto* text = caption->gameObject()->addComponent<engine::Text>();
    text->setText("Up next");
    text->setFontSize(34);
    text->setFontStyle(engine::FontStyle::Bold);
    ThemeColor::bind(text, UiRole::Ink);
    text->setAlignment(engine::TextAnchor::MiddleRight);
    text->setRaycastTarget(false);
    auto* group = make("contentGroup", root);
    group->setAnchors({0, 0}, {0, 1});
    group->setPivot({0, 0.5f});
    group->setSizeDelta({2 * side + kTileGap, 0});
    group->setAnchoredPosition({220, 0});
    auto* next = root->gameObject()->addComponent<NextPicture>();
    // Both fields must be set before start() runs, as createBtn() gives up without them.
    next->contentGroup = group;
    next->pictureBtn = std::move(tileTemplate);
    return next;
}

// Pulses the tile and its first child without end. The target size is worked out from the size at
// the time of the call, so any sizes must be set before it.
void NextPicture::colorBlink(engine::GameObject& btn) {
    const engine::Color pink{255 / 255.0f, 225 / 255.0f, 248 / 255.0f, 1};
    auto blink = [&](engine::GameObject& target) {
        if (auto* image = target.getComponent<engine::Image>())
            engine::Tweens::color(image, pink, kBlinkSeconds).setLoops(-1, engine::LoopType::Yoyo);
        if (DisplaySettings::current().reducedMotion) return;  // the colour only, no swelling
        if (auto* rect = dynamic_cast<engine::RectTransform*>(target.transform())) {
            // Grows the rectangle to 1.25 times its size, whatever its anchors.
            const engine::Vector2 grown = rect->sizeDelta() + rect->size() * 0.25f;
            // For example, a rectangle stretched across a parent 300 wide with a sizeDelta of -60
            // is 240 wide; adding 60 gives a sizeDelta of 0 and a width of 300, which is 1.25
            // times 240.
            engine::Tweens::sizeDelta(rect, {std::round(grown.x), std::round(grown.y)}, kBlinkSeconds, true)
                .setLoops(-1, engine::LoopType::Yoyo);
        }
    };
    blink(btn);
    // A tile without children pulses alone.
    if (btn.transform()->childCount() > 0) blink(*btn.transform()->getChild(0)->gameObject());
}

}  // namespace hueworks
