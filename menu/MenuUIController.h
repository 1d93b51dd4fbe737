#pragma once
// The home screen's bottom tab bar: four tabs (Library, Achievements, My Work, Settings), each
// showing its own screen, hiding the others, marking itself and asking for a home interstitial.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/storage/DisplaySettings.h"

namespace engine {
class Button;
class Canvas;
class Graphic;
}  // namespace engine

namespace hueworks {

class MenuUIController : public engine::Behaviour, public DisplaySettingsListener {
public:
    static engine::Ref<MenuUIController> instance;
    static constexpr float kFirstSelectDelay = 0.2f;

    engine::Ref<engine::Button> libraryBtn, achievementBtn, myWorkBtn, settingBtn;
    engine::Ref<engine::Graphic> libraryIcon, achievementIcon, myWorkIcon, settingIcon;
    engine::Ref<engine::Graphic> libraryText, achievementText, myWorkText, settingText;
    engine::Ref<engine::Canvas> LibraryCanvas, AchievementCanvas, MyWorkCanvas, SettingCanvas;

    // Every icon and label in the bar's ink, then the given pair in the selected colour.
    void Selected(engine::Graphic* icon, engine::Graphic* label);
    void displaySettingsChanged(const DisplaySettings&) override {
        Selected(selectedIcon_.get(), selectedLabel_.get());
    }
    void LibrarySelected();
    void AchievementSelected();
    void MyWorkSelected();
    void SettingSelected();
    void LoadSettingScene();

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Ref<engine::Graphic> selectedIcon_, selectedLabel_;
    void show(engine::Canvas* screen, engine::Graphic* icon, engine::Graphic* label, const char* placement);
};

}  // namespace hueworks
