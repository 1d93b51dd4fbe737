#pragma once
// One picture tile: opens its picture for coloring, or (while locked) offers the rewarded ad that
// unlocks it for good; in My Work its options button hands the picture to the action popup.
#include <string>
#include <vector>

#include "game/catalogue/PictureHolder.h"

namespace hueworks {

class PictureHolderBtn;

// What a tile's options button hands its picture to (My Work's action popup, on the object the manager
// keeps as pictureSelectionPopup).
class PictureActions {
public:
    virtual ~PictureActions() = default;
    virtual void takeTile(PictureHolderBtn& tile) = 0;
};

class PictureHolderBtn : public PictureHolder {
public:
    static constexpr const char* kUnlockPlacement = "Unlock Picture";

    std::vector<std::string> listUnlocked;

    void OnBtnClick();
    void loadGameplay();
    void popup();
    void readUnlockedData();
    void writeUnlockedData();
    void addUnlockIndex();
    std::string unlockedFilePath() const;

protected:
    void start() override;
};

}  // namespace hueworks
