#pragma once
// Shortcuts for building UI trees in scene builders and tests. Scenes lay out in design units on
// Ui::canvas (see README, "Layout model"); Ui::pixelCanvas keeps one unit a screen pixel.
#include <functional>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

namespace Ui {
// A UI object (with a RectTransform) under parent, centred on its anchors, sized `size`.
RectTransform* rect(std::string name, Transform* parent, Vector2 size = {100, 100});
// A rect anchored at one point of its parent (anchor and pivot alike unless pivot is given), at pos.
RectTransform* place(std::string name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size);
RectTransform* place(std::string name, Transform* parent, Vector2 anchor, Vector2 pivot, Vector2 pos,
                     Vector2 size);
// Re-anchors an existing rect the same way (for layout functions that move widgets on a resize).
void anchor(RectTransform* r, Vector2 anchor, Vector2 pivot, Vector2 pos, Vector2 size);

// A root canvas in design units: the 1080 x 1920 design turned to the window, fitted and capped.
Canvas* canvas(std::string name, int sortingOrder = 0);
// A root canvas whose unit is one screen pixel (tools, tests, and screens not yet in design units).
Canvas* pixelCanvas(std::string name, int sortingOrder = 0);
// The canvas's size in its layout units (design units on Ui::canvas).
Vector2 size(const Canvas* canvas);
bool landscape(const Canvas* canvas);
// Runs fn(canvas size) now and again in the frame of every later size change (see LayoutHook).
void onLayout(Canvas* canvas, std::function<void(Vector2 canvasSize)> fn);
// A centred card: stretched across its parent less `margin` each side, never wider than maxWidth.
void limitWidth(RectTransform* card, float maxWidth, float margin);
}  // namespace Ui

}  // namespace engine
