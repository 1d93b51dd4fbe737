#pragma once
// What the player's devices did this frame. The host (or the driver) queues device events; each
// frame beginFrame() applies them. A press and release of the same button or key that arrive in
// one frame are spread over two frames, so a fast tap is never lost. Every gamepad connected counts
// as one: the host merges them. The device used last (pointer, keys or gamepad) is kept for prompts.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

struct TouchPoint {
    int fingerId = 0;
    Vector2 position;
};

class InputState {
public:
    // The input Input:: reads (the current engine's); makeCurrent returns the one it replaces.
    static InputState* current();
    static InputState* makeCurrent(InputState* state);

    // Host side: queue events (applied at the start of the next frame).
    void queueMouseDown(int button, Vector2 position);
    void queueMouseUp(int button, Vector2 position);
    void queueMouseMove(Vector2 position);
    void queueScroll(Vector2 delta);
    void queueKeyDown(const std::string& key);
    void queueKeyUp(const std::string& key);
    // The complete set of fingers now down; phases are derived from the previous set.
    void queueTouches(std::vector<TouchPoint> fingers);
    void setAcceleration(Vector3 a) { acceleration_ = a; }
    // A file dropped on the window (its path), seen by the game for one frame.
    void queueFileDrop(const std::string& path);
    void queuePadButton(PadButton button, bool down);
    // Sticks -1..1 (y down), triggers 0..1; other values are clamped, a non-number reads as 0.
    void queuePadAxis(PadAxis axis, float value);

    void beginFrame();
    void clear();

    // Game side.
    bool getMouseButtonDown(int button) const { return valid(button) && down_[button]; }
    bool getMouseButton(int button) const { return valid(button) && held_[button]; }
    bool getMouseButtonUp(int button) const { return valid(button) && up_[button]; }
    Vector3 mousePosition() const { return {mouse_.x, mouse_.y, 0}; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool getKeyDown(const std::string& key) const { return keysDown_.count(key) > 0; }
    bool getKey(const std::string& key) const { return keysHeld_.count(key) > 0; }
    bool getKeyUp(const std::string& key) const { return keysUp_.count(key) > 0; }
    bool anyKeyDown() const { return !keysDown_.empty(); }
    Vector3 acceleration() const { return acceleration_; }
    const std::vector<std::string>& droppedFiles() const { return drops_; }
    bool getPadButtonDown(PadButton b) const { return pad(padDown_, b); }
    bool getPadButton(PadButton b) const { return pad(padHeld_, b); }
    bool getPadButtonUp(PadButton b) const { return pad(padUp_, b); }
    float padAxis(PadAxis a) const;
    // The stick outside its dead zone, y up (Gamepad::stickVector).
    Vector2 padStick(PadStick stick) const;
    InputDevice lastDevice() const { return lastDevice_; }
    // A press the UI has answered (a focus move, a button pressed from the keyboard): the rest of the
    // frame no longer sees it go down, so nothing else acts on it too.
    void useKeyDown(const std::string& key) { keysDown_.erase(key); }
    void usePadButtonDown(PadButton b);

private:
    enum class Kind { MouseDown, MouseUp, MouseMove, Scroll, KeyDown, KeyUp, Touches, FileDrop, Pad, Axis };
    struct Event {
        Kind kind;
        int button = 0;
        Vector2 position;
        std::string key;
        std::vector<TouchPoint> fingers;
    };
    static bool valid(int b) { return b >= 0 && b < 3; }
    using PadFlags = std::array<bool, Gamepad::kButtonCount>;
    static bool pad(const PadFlags& flags, PadButton b) {
        return static_cast<int>(b) < Gamepad::kButtonCount && flags[static_cast<std::size_t>(b)];
    }
    void applyTouches(const std::vector<TouchPoint>& fingers);
    // False when the event waits for the next frame (the other edge of it happened this frame).
    bool applyPad(const Event& e);

    std::vector<Event> queue_;
    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
    Vector2 mouse_;
    Vector2 scroll_;
    std::set<std::string> keysDown_, keysHeld_, keysUp_;
    std::vector<Touch> touches_;
    std::vector<std::string> drops_;
    std::map<int, Vector2> fingers_;  // fingers down after the last frame
    PadFlags padDown_{}, padHeld_{}, padUp_{};
    std::array<float, Gamepad::kAxisCount> axes_{};
    InputDevice lastDevice_ = InputDevice::None;
    Vector3 acceleration_{0, -1, 0};  // no sensor: gravity straight down
};

// The current engine's input (nothing pressed when no engine runs).
struct Input {
    static bool getMouseButtonDown(int button);
    static bool getMouseButton(int button);
    static bool getMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch getTouch(int index);
    static bool getKeyDown(const std::string& key);
    static bool getKey(const std::string& key);
    static bool getKeyUp(const std::string& key);
    static Vector3 acceleration();
    // Paths of the files dropped on the window this frame (usually none).
    static const std::vector<std::string>& droppedFiles();
    static bool getPadButtonDown(PadButton button);
    static bool getPadButton(PadButton button);
    static bool getPadButtonUp(PadButton button);
    static float padAxis(PadAxis axis);
    static Vector2 padStick(PadStick stick);
    static InputDevice lastDevice();
};

}  // namespace engine
