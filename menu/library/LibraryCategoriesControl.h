#pragma once
// One category page of the library: on start it copies the shipped pictures on the category's first
// run (and after an update), reads the page's pictures, progress images, finished list and lock
// files, orders the pictures and builds one tile per picture.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"
#include "menu/kit/MenuFrame.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Texture2D;
}  // namespace engine

namespace hueworks {

class Library;

// Told when a category page finds its category seen for the first time (the guide's offer counts them).
class NewCategoryWatcher {
public:
    virtual ~NewCategoryWatcher() = default;
    virtual void categoryFirstSeen() = 0;
};

class LibraryCategoriesControl : public engine::Behaviour, public FramedLayout {
public:
    // Tile and row spacing of the page grid, in design units.
    static constexpr int kTileGap = 15;
    static constexpr int kContentWidthOffset = -50;

    std::string pathCategory;
    std::string pathDefault;
    std::string pathProgress;
    std::string pathDone;
    std::vector<std::shared_ptr<engine::Texture2D>> listTextures;
    std::vector<std::string> listPictureDone;
    std::vector<std::string> listPictureInProgress;
    std::vector<std::string> listLocked;
    std::vector<std::string> listUnlocked;
    engine::Ref<Library> library;
    // Scene-provided tag pictures and tile template; the scroll area and its content.
    std::shared_ptr<engine::Sprite> tagDone;
    std::shared_ptr<engine::Sprite> tagInProgress;
    std::shared_ptr<engine::Sprite> tagEpic;
    engine::PrefabFactory tileTemplate;
    engine::Ref<engine::RectTransform> scrollArea;
    engine::Ref<engine::RectTransform> scrollContent;

    void readPictureDoneData();
    static std::shared_ptr<engine::Texture2D> createLocalTexture(const engine::Texture2D& image);
    void saveTextureToPNGFirstTime(const engine::Texture2D& image) const;
    void writeLockedData() const;
    void readLockedData();
    void readUnlockedData();
    void sortListOrder();
    void createBtns();

    bool isLocked(const std::string& pictureName) const;
    // The content height for n entries on a page `width` wide: on a phone n/2 rounded up rows of
    // ((W - 60) div 2 + gap); more columns in a wider window (TileGrid).
    static int contentHeight(float width, int n);
    static int tileSize(float width);
    // The page under the library's header (the today card and the tab strip), a little clear of it and of
    // the screen's bottom.
    void layOut(const MenuFrame& frame) override;

protected:
    void start() override;

private:
    void loadCategory();
    void copyShippedPictures();
    void takeShippedLockList();
    void readDefaultPictures();
    void applyProgressImages();
    void dropFinishedPictures();
    void firstSeen();
    void sizeContent(int n);
    void buildTile(const std::shared_ptr<engine::Texture2D>& entry);
    void setTag(engine::GameObject& tile, const std::string& name, const engine::Texture2D& image) const;
};

}  // namespace hueworks
