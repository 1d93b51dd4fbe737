#pragma once
// The three-tab help panel (colour, skill, zoom), opened from the playing screen's help button. The
// chosen tab takes the theme's filled accent with readable text, the others the quiet face.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hueworks {

class tutorialControl : public engine::Behaviour, public DisplaySettingsListener {
public:
    engine::Ref<engine::GameObject> colorTutorial, skillTutorial, zoomTutorial;
    engine::Ref<engine::Image> colorTutorBtnImg, skillTutorBtnImg, zoomTutorBtnImg;
    engine::Ref<engine::Text> colorTutorialBtnTxt, skillTutorialBtnTxt, zoomTutorialBtnTxt;

    // i = 0 colour, 1 skill, 2 zoom; other values do nothing.
    void tutorialBtnClick(int i);
    // The help button and the panel's close button.
    void openHelp();
    void closeHelp();
    void displaySettingsChanged(const DisplaySettings&) override { tutorialBtnClick(shown_); }

protected:
    void start() override;

private:
    int shown_ = 0;
};

}  // namespace hueworks
