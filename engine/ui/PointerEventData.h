#pragma once
// What the event system tells a handler about the pointer (the mouse, or the first finger).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> pointerDrag;      // the object that takes the drag
    Ref<GameObject> rawPointerPress;  // the topmost object hit when the press began
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler may switch this off when a drag is possible (sliders follow the pointer at once).
    bool useDragThreshold = true;
};

}  // namespace engine
