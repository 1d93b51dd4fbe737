#pragma once
// What tools (the scripted driver, tests) ask about UI objects: where one is on the screen and
// whether a canvas at or above it hides it.
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

namespace UiQueries {
// The screen centre of a UI object's rectangle; nullopt when it is not a UI rectangle under a canvas.
std::optional<Vector2> screenPointOf(const GameObject& object);
// False when any canvas at or above the object is disabled.
bool shownByCanvases(const GameObject& object);
}  // namespace UiQueries

}  // namespace engine
