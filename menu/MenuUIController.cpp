/*
 * Switches the home screen between its four tabs. Each tab method calls show with its own canvas,
 * icon, label and ad placement; show enables that canvas, disables the others, has Selected
 * recolour the bar and asks AdsController for an ad. Selected remembers the marked pair, so a
 * change of display settings can repaint the bar from the current theme without switching tabs or
 * asking for an ad.
 */
#include "menu/MenuUIController.h"

#include "ads/AdsController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/storage/GameManager.h"
#include "game/theme/Theme.h"

namespace hueworks {

engine::Ref<MenuUIController> MenuUIController::instance;

void MenuUIController::awake() {
    // The first controller to wake takes the static slot, and onDestroy empties it only if that
    // same controller still holds it.
    if (!instance) instance = this;
    // Marks the Library tab at once; the canvas switch and the ad request follow with
    // LibrarySelected, 0.2 seconds later.
    Selected(libraryIcon.get(), libraryText.get());
    invoke(kFirstSelectDelay, [this] { LibrarySelected(); });
    const std::pair<engine::Ref<engine::Button>*, void (MenuUIController::*)()> bindings[] = {
        {&libraryBtn, &MenuUIController::LibrarySelected},
        {&achievementBtn, &MenuUIController::AchievementSelected},
        {&myWorkBtn, &MenuUIController::MyWorkSelected},
        {&settingBtn, &MenuUIController::SettingSelected}};
    engine::Ref<MenuUIController> self(this);
    for (const auto& [button, method] : bindings)
        if (*button)
            (*button)->onClick.addListener([self, method = method] {
                if (self) (self.get()->*method)();
            });
}

void MenuUIController::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void MenuUIController::Selected(engine::Graphic* icon, engine::Graphic* label) {
    // Both rows are reset in full first, so the earlier selection need not be looked up; unset
    // icons and labels are skipped.
    for (auto* g : {libraryIcon.get(), achievementIcon.get(), myWorkIcon.get(), settingIcon.get(),
                    libraryText.get(), achievementText.get(), myWorkText.get(), settingText.get()})
        if (g) g->setColor(Theme::current()[UiRole::OnBar]);
    selectedIcon_ = icon;
    selectedLabel_ = label;
    if (icon) icon->setColor(Theme::current()[UiRole::Accent]);
    if (label) label->setColor(Theme::current()[UiRole::Accent]);
}

void MenuUIController::show(engine::Canvas* screen, engine::Graphic* icon, engine::Graphic* label,
                            const char* placement) {
    // Only the Canvas component is switched; the screen's object stays active. A null screen
    // matches none, so it would hide every canvas that is set.
    for (auto* c : {LibraryCanvas.get(), AchievementCanvas.get(), MyWorkCanvas.get(), SettingCanvas.get()})
        if (c) c->setEnabled(c == screen);
    Selected(icon, label);
    if (AdsController::instance) AdsController::instance->showAdsHome(placement);
}

void MenuUIController::LibrarySelected() {
    show(LibraryCanvas.get(), libraryIcon.get(), libraryText.get(), "LibraryTab_Home");
}
void MenuUIController::AchievementSelected() {
    show(AchievementCanvas.get(), achievementIcon.get(), achievementText.get(), "AchievementTab_Home");
}
void MenuUIController::MyWorkSelected() {
    show(MyWorkCanvas.get(), myWorkIcon.get(), myWorkText.get(), "MyWorkTab_Home");
}
void MenuUIController::SettingSelected() {
    show(SettingCanvas.get(), settingIcon.get(), settingText.get(), "SettingTab_Home");
}

void MenuUIController::LoadSettingScene() {
    if (GameManager::instance) GameManager::instance->loadSceneSetting();
}

}  // namespace hueworks
