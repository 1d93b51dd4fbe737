#pragma once
// The settings screens: the Settings tab of the home scene (a titled screen with the switch panel and
// the app version), the switch panel itself (also shown by "SettingScene"), the update popup and the
// after-update announcement.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class AnnouncementUpdateController;
class SettingController;

// The switch panel's widest, in design units: it spans a phone, and stays a column on a desktop.
constexpr float kSettingPanelWidth = 1200;

void buildSettingScreen(engine::Transform* canvas);
// The four switches in setting order (hide finished, music, sound effects, vibration), top at `top`
// design units below the parent's top edge.
SettingController* buildSettingPanel(engine::Transform* parent, float top);
// "Version x.y" near the bottom of the screen.
void buildAppVersionLabel(engine::Transform* parent);
// The hidden "versionPopup" that the game manager shows when another version is out: Update opens the
// store page and quits, Later hides it. The version check runs only on a manager whose scene has it.
engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas);
// The hidden announcement panel and its controller, for the game manager's announcementUpdateController.
AnnouncementUpdateController* buildAnnouncementPanel(engine::Transform* popupCanvas);

}  // namespace hueworks
