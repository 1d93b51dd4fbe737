#pragma once
// Keyboard and gamepad navigation of the shown widgets (FocusCandidates): a ring on the focused one,
// moved by the arrow keys, the d-pad and the left stick to the nearest widget that way (FocusSearch)
// and by Tab / Shift+Tab through them in reading order; Return, Space or A presses it as a click does
// (a focused slider steps with left and right instead), and Escape or B presses the cancel button of
// the nearest FocusScope. A popup (a full-window blocker) takes the focus while it is open and gives
// it back when it closes; a scroll area brings its focused widget into view. Nothing is focused until
// a key or button is used, and the ring hides while the pointer is in use. A component that reads the
// keys itself (a board with its own cursor) can hold them: popups over it still navigate.
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/input/HoldRepeat.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/FocusCandidates.h"
#include "engine/ui/FocusSearch.h"

namespace engine {

class Component;
class DrawList;
class GameObject;
class InputState;

class FocusNavigator : public EngineModule {
public:
    struct RingLook {
        Color outer{0.12f, 0.11f, 0.16f, 1};  // the outer line, against light screens
        Color inner{1, 1, 1, 1};              // the inner one, against dark screens
        float thickness = 0;                  // pixels, each line; 0: from the window's size
    };

    static FocusNavigator& current();
    FocusNavigator();
    ~FocusNavigator() override;
    void onFrame(FramePhase phase) override;

    // The focused widget while the ring shows, else nullptr.
    GameObject* focused() const;
    // Focuses this widget and shows the ring (scrolling it into view).
    void setFocus(GameObject* widget);
    // Forgets the focus and hides the ring.
    void clear();

    // The keys and buttons are owner's while it is enabled and no popup is open (it dies, they come back).
    void hold(Component* owner);
    void release(Component* owner);
    bool held() const;
    // A full-window blocker is shown this frame (a popup's dim, a full-screen card).
    bool popupOpen();
    // The navigator answered a key or button this frame (it also took the press from the input).
    bool actedThisFrame() const;

    const RingLook& ringLook() const { return look_; }
    void setRingLook(const RingLook& look) { look_ = look; }

private:
    struct Intent {
        int steps[4] = {};  // per FocusDirection, this frame
        int tab = 0;        // +1 forward, -1 back
        bool submit = false, cancel = false;
        bool any() const;
    };
    struct Saved {
        Ref<GameObject> layer;  // the blocker under which it was saved
        bool base = false;      // saved with no blocker shown
        Ref<GameObject> focus;
    };
    Intent read(InputState& in);
    void process();
    const FocusLayer& layerNow();
    void followLayer(const FocusLayer& layer);
    void keepFocusReachable(const FocusLayer& layer);
    void act(const Intent& intent, const FocusLayer& layer, InputState& in);
    void move(FocusDirection direction, const FocusLayer& layer);
    void tab(int step, const FocusLayer& layer);
    bool stepSlider(FocusDirection direction);
    void cancel(const FocusLayer& layer);
    GameObject* firstOf(const FocusLayer& layer) const;
    void focusOn(GameObject* widget, const FocusLayer* layer);
    void useInput(InputState& in, const Intent& intent) const;
    void drawRing(DrawList& out) const;

    Ref<GameObject> focus_;
    Rect lastRect_;
    bool shown_ = false;
    Ref<GameObject> layerBlocker_;
    bool layerBase_ = true;
    std::vector<Saved> saved_;
    Ref<Component> holder_;
    HoldRepeat repeats_[4], tabRepeat_;
    std::int64_t actedFrame_ = -1, layerFrame_ = -1;
    FocusLayer layer_;
    RingLook look_;
    int sourceId_ = 0;
};

}  // namespace engine
