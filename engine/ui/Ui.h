#pragma once
// Shortcuts for building UI trees in scene builders and tests.
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

namespace Ui {
// A UI object (with a RectTransform) under parent, centred on its anchors, sized `size`.
RectTransform* rect(std::string name, Transform* parent, Vector2 size = {100, 100});
// A root canvas with a scaler whose reference resolution is the screen, so one unit is one pixel.
Canvas* canvas(std::string name, int sortingOrder = 0);
}  // namespace Ui

}  // namespace engine
