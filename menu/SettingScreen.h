#pragma once
// The home scene's Settings screen, built under its canvas. For now a titled screen with an empty
// list; the screen's own issue replaces this builder with the full screen.
namespace engine {
class GameObject;
class Transform;
}

namespace hueworks {

void buildSettingScreen(engine::Transform* canvas);
// The hidden "versionPopup" that the game manager shows when a newer version is out (its close
// button hides it); the version check runs only on a manager whose scene provides it.
engine::GameObject* buildVersionPopup(engine::Transform* popupCanvas);

}  // namespace hueworks
