#pragma once
// One picture tile: opens its picture for coloring, or (while locked) offers the rewarded ad that
// unlocks it for good; in My Work its options button hands the picture to the action popup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Texture2D;
}  // namespace engine

namespace hueworks {

class PictureHolderBtn : public engine::Behaviour {
public:
    static constexpr const char* kUnlockPlacement = "Unlock Picture";
    static constexpr int kColoringScene = 2;
    // Child positions of the tile template.
    enum Child { ImageChild = 0, TagChild = 1, OptionsChild = 2, LockChild = 3 };

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    std::shared_ptr<engine::Texture2D> texture;
    std::string buttonName;
    std::string category;
    bool isLocked = false;
    std::vector<std::string> listUnlocked;

    // How the picture action popup takes a tile (set by the popup's own code; empty until it exists).
    static std::function<void(engine::GameObject& popup, PictureHolderBtn& tile)> openSelectionPopup;

    void OnBtnClick();
    void loadGameplay();
    void popup();
    void readUnlockedData();
    void writeUnlockedData();
    void addUnlockIndex();
    std::string unlockedFilePath() const;
    engine::GameObject* child(Child which) const;

protected:
    void start() override;
};

}  // namespace hueworks
