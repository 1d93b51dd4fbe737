#pragma once
// One My Work grid: the first time its screen is shown after the home scene loads, it scans every
// category's progress folder (in the library's category order) and makes a tile for each progress
// image that belongs to it. InProgressControl and DoneController differ only in which images those are.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/PrefabRegistry.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
class Texture2D;
}  // namespace engine

namespace hueworks {

class Library;

class MyWorkGrid : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::RectTransform> gridContent;
    engine::Ref<engine::RectTransform> gridScrollArea;
    engine::PrefabFactory pictureHolder;
    engine::Ref<Library> library;
    // Shown instead of the grid while it has no tile (optional).
    engine::Ref<engine::GameObject> emptyHint;
    // Working state of the scan.
    std::vector<std::shared_ptr<engine::Texture2D>> listTextures;
    std::string pathProgress;
    std::vector<std::string> listPictureDone;
    std::string categoryBtn;

    void ShowInProgress();
    void createBtns();
    static std::vector<std::string> readPictureDoneData(const std::string& path);

    // Takes away the tile of a picture removed for good (the empty hint comes back with the last).
    void dropTile(const std::string& category, const std::string& name);

    bool built() const { return built_; }
    int tileCount() const { return count_; }
    // Content height for n tiles in a grid `width` wide: on a phone rows of ((W - 60) div 2 + 15),
    // n/2 rounded up; more columns when wider (TileGrid).
    static int contentHeight(float width, int n);

protected:
    // True for the progress images this grid lists.
    virtual bool lists(bool finished) const = 0;
    void start() override { buildWhenShown(); }
    void update() override { buildWhenShown(); }

private:
    void buildWhenShown();
    void scanCategory(const std::string& entry);
    void sizeContent();
    bool built_ = false;
    int count_ = 0;
};

}  // namespace hueworks
