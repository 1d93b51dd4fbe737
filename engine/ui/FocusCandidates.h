#pragma once
// The widgets keyboard and gamepad navigation can reach now: what a pointer could press (an enabled,
// interactable control or click target whose graphic is shown), less what a full-window blocker drawn
// above it hides (under a popup's dim only the popup's own widgets count). Widgets of a scroll area
// count even when scrolled out of sight, since the area brings them back into view.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/FocusSearch.h"

namespace engine {

class GameObject;
class ScrollRect;

struct FocusCandidate {
    GameObject* object;  // the object that takes the press
    Rect rect;           // on screen
    bool visible;        // its middle is inside every mask above it
    ScrollRect* scroll;  // the scroll area it moves with, if any
};

struct FocusLayer {
    std::vector<FocusCandidate> candidates;  // in drawing order, which is reading order for a screen
    Ref<GameObject> blocker;                 // the topmost full-window blocker (a popup), if any
    int indexOf(const GameObject* object) const;
    // Where a press that way goes from candidate `from`, or -1: inside its scroll area first (hidden
    // widgets of it too), then among the rest, of which only what shows counts in other scroll areas.
    int neighbour(int from, FocusDirection direction) const;
    // Which candidates a gamepad's directions reach from `from` (no Tab on a gamepad), by index.
    std::vector<bool> reachable(int from) const;
};

namespace FocusCandidates {
FocusLayer gather();
}  // namespace FocusCandidates

}  // namespace engine
