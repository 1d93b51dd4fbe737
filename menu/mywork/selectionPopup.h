#pragma once
// The picture action popup of My Work ("selectionPopup"): Restart clears a picture's progress and
// opens it again, Delete clears it and removes its tile; both give the library tile back its
// uncoloured image. Cancel only hides it. A picture of the player's own (My Pictures) can also be
// removed for good: Remove asks first, then takes its file, its progress and its tiles away.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "menu/library/PictureHolderBtn.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace hueworks {

class LoadingScreen;
class MyWorkGrid;
class PictureHolderBtn;

class selectionPopup : public engine::Behaviour, public PictureActions {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> popupWindow;
    engine::Ref<engine::RectTransform> popupTitle;
    engine::Ref<engine::RectTransform> RestartBtn;
    engine::Ref<engine::RectTransform> DeleteBtn;
    engine::Ref<engine::RectTransform> cancelBtn;
    std::string category;
    std::string buttonName;
    std::string pathDefault;
    std::string pathProgress;
    std::string pathColoredData;
    std::string pathDoneData;
    engine::Ref<engine::GameObject> libraryCanvas;
    engine::Ref<hueworks::LoadingScreen> loadingScreen;
    engine::Ref<hueworks::PictureHolderBtn> PictureHolderBtn;
    // My Pictures only: the Remove action, its confirmation card and message, and the My Work
    // grids whose tiles of a removed picture go with it.
    engine::Ref<engine::RectTransform> RemoveBtn;
    engine::Ref<engine::GameObject> removeConfirm;
    engine::Ref<engine::Text> removeMessage;
    std::vector<engine::Ref<MyWorkGrid>> myWorkGrids;

    // Button steps of the options window, in shares of the design width.
    static constexpr float kFirstButton = 0.25f;
    static constexpr float kButtonStep = 0.135f;

    void RestartBtnClick();
    void deleteBtnclick();
    void cancelBtnClick();
    void removeBtnClick();      // asks for confirmation
    void confirmRemoveClick();  // removes the picture for good
    void keepBtnClick();        // back to the options
    void resetImageProgress();
    void updateImgInLibrary();
    // What a My Work tile's options button does: take the tile's picture and show the popup.
    void takeTile(hueworks::PictureHolderBtn& tile) override;
    bool shown() const;

protected:
    void start() override;

private:
    void hide();
    // The options window, with the Remove action when the picture is the player's own.
    void showOptions(bool removable);
    void dropFromLibrary();
    engine::GameObject* libraryTile() const;
};

}  // namespace hueworks
