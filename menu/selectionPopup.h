#pragma once
// The picture action popup of My Work ("selectionPopup"): Restart clears a picture's progress and
// opens it again, Delete clears it and removes its tile; both give the library tile back its
// uncoloured image. Cancel only hides it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace hueworks {

class LoadingScreen;
class PictureHolderBtn;

class selectionPopup : public engine::Behaviour {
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

    void RestartBtnClick();
    void deleteBtnclick();
    void cancelBtnClick();
    void resetImageProgress();
    void updateImgInLibrary();
    // What a My Work tile's options button does: take the tile's picture and show the popup.
    void takeTile(hueworks::PictureHolderBtn& tile);
    bool shown() const;

protected:
    void awake() override;
    void start() override;

private:
    void hide();
    engine::GameObject* libraryTile() const;
};

}  // namespace hueworks
