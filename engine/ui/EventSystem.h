#pragma once
// Turns the pointer (mouse button 0, or the first finger) into UI events, before behaviours update:
// a press goes to the topmost raycast-target graphic under the pointer, in drawing order, and its
// handlers; a click is a release over the same object; moving past the drag threshold starts a drag
// (which cancels the click when another object takes the drag, as in scroll lists); the wheel
// scrolls. Widgets of inactive objects and disabled canvases are never hit.
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Graphic;

struct RaycastResult {
    GameObject* gameObject;
    Graphic* graphic;
    int layer;
};

class EventSystem : public EngineModule {
public:
    static EventSystem& current();

    void onFrame(FramePhase phase) override;
    // Reads this frame's pointer and sends the events (the frame hook calls it).
    void process();

    // Every UI object under a screen point, topmost first.
    std::vector<RaycastResult> raycastAll(Vector2 screenPoint) const;
    // Whether the pointer (its last position) is over any UI object.
    bool isPointerOverGameObject() const;
    // Whether any UI object under the pointer is on this layer.
    bool isPointerOverLayer(int layer) const;
    Vector2 pointerPosition() const { return data_.position; }
    GameObject* pressedObject() const { return data_.pointerPress.get(); }
    bool dragging() const { return data_.dragging; }
    // Presses the object from the keyboard or a gamepad as a click at its middle would: its pointer-down,
    // pointer-up and click handlers, so a button's sound and action follow as they do for the mouse.
    void submit(GameObject* target);

    bool enabled() const { return enabled_; }
    // Off: no events at all (a press in progress is dropped).
    void setEnabled(bool on);
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }

private:
    void press();
    void drag();
    void release();
    void scroll(Vector2 delta);
    GameObject* topmost() const;

    PointerEventData data_;
    bool pressed_ = false;
    bool enabled_ = true;
    float dragThreshold_ = 10;
};

}  // namespace engine
