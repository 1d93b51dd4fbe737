#pragma once
// The home screen's offer of the guided first picture: "tutorialPopup" with "acceptBtn" (opens the
// tutorial through the checker) and "declineBtn" (only hides the offer). Built hidden.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

class TutorialChecker;

engine::GameObject* buildTutorialPopup(engine::Transform* popupCanvas, TutorialChecker* checker);

}  // namespace hueworks
