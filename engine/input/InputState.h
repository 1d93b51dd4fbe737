#pragma once
// What the player's devices did this frame. The host (or the driver) queues device events; each
// frame beginFrame() applies them. A press and release of the same button or key that arrive in
// one frame are spread over two frames, so a fast tap is never lost.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

struct TouchPoint {
    int fingerId = 0;
    Vector2 position;
};

class InputState {
public:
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

private:
    enum class Kind { MouseDown, MouseUp, MouseMove, Scroll, KeyDown, KeyUp, Touches, FileDrop };
    struct Event {
        Kind kind;
        int button = 0;
        Vector2 position;
        std::string key;
        std::vector<TouchPoint> fingers;
    };
    static bool valid(int b) { return b >= 0 && b < 3; }
    void applyTouches(const std::vector<TouchPoint>& fingers);

    std::vector<Event> queue_;
    bool down_[3] = {}, held_[3] = {}, up_[3] = {};
    Vector2 mouse_;
    Vector2 scroll_;
    std::set<std::string> keysDown_, keysHeld_, keysUp_;
    std::vector<Touch> touches_;
    std::vector<std::string> drops_;
    std::map<int, Vector2> fingers_;  // fingers down after the last frame
    Vector3 acceleration_{0, -1, 0};  // no sensor: gravity straight down
};

// The current engine's input; defined in core (core/Facades.cpp), which owns the engine.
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
};

}  // namespace engine
