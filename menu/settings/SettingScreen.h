#pragma once
// The settings screens: the Settings tab of the home scene (a titled screen with the two panels and
// the app version), the panels themselves (also shown by "SettingScene"), the update popup and the
// after-update announcement. The "Settings" file's four switches sit on one panel; the display options,
// kept in the preference store, on the other.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class AnnouncementUpdateController;
class DisplaySettingController;
class SettingController;
class SettingPanelsLayout;

void buildSettingScreen(engine::Transform* canvas);
// "SettingPanel": the four switches in setting order (hide finished, music, sound effects, vibration)
// under a heading, top at `top` design units below the parent's top edge.
SettingController* buildSettingPanel(engine::Transform* parent, float top);
// "DisplayPanel": nightModeToggle, colorBlindToggle, numberSizeToggle and reducedMotionToggle.
DisplaySettingController* buildDisplayPanel(engine::Transform* parent, float top);
// Both panels and the layout that stacks them (portrait) or sets them side by side (landscape).
SettingPanelsLayout* buildSettingPanels(engine::Transform* parent, float top);
// "Version x.y" near the bottom of the screen.
void buildAppVersionLabel(engine::Transform* parent);
// The hidden "versionPopup" that the game manager shows when another version is out: Update opens the
// store page and quits, Later hides it. The version check runs only on a manager whose scene has it.
engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas);
// The hidden announcement panel and its controller, for the game manager's announcementUpdateController.
AnnouncementUpdateController* buildAnnouncementPanel(engine::Transform* popupCanvas);

}  // namespace hueworks
