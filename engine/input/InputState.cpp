/*
 * Collects device events in one queue and replays them at the start of a frame into flags, sets
 * and lists that hold still until the next. Replay stops at the first event that would hide an
 * edge already recorded for this frame; that event and all behind it stay queued, so arrival order
 * is kept. The Input functions at the end forward to whichever state is current, or to an idle one
 * when there is none.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Not owned: whoever installs a state has to replace it through makeCurrent before destroying it.
InputState* g_devices = nullptr;  // the current engine's, set while it lives

const InputState& devices() {
    static const InputState none;  // no engine: nothing is pressed
    return g_devices ? *g_devices : none;
}
}  // namespace

InputState* InputState::current() {
    return g_devices;
}

// Handing back the replaced state lets a caller restore it later; null is accepted and means no
// current state.
InputState* InputState::makeCurrent(InputState* state) {
    InputState* previous = g_devices;
    g_devices = state;
    return previous;
}

void InputState::queueMouseDown(int button, Vector2 p) {
    queue_.push_back({Kind::MouseDown, button, p, {}, {}});
}
void InputState::queueMouseUp(int button, Vector2 p) {
    queue_.push_back({Kind::MouseUp, button, p, {}, {}});
}
void InputState::queueMouseMove(Vector2 p) {
    queue_.push_back({Kind::MouseMove, 0, p, {}, {}});
}
void InputState::queueScroll(Vector2 d) {
    queue_.push_back({Kind::Scroll, 0, d, {}, {}});
}
void InputState::queueKeyDown(const std::string& k) {
    queue_.push_back({Kind::KeyDown, 0, {}, k, {}});
}
void InputState::queueKeyUp(const std::string& k) {
    queue_.push_back({Kind::KeyUp, 0, {}, k, {}});
}
void InputState::queueTouches(std::vector<TouchPoint> f) {
    queue_.push_back({Kind::Touches, 0, {}, {}, std::move(f)});
}
// The path rides in the key slot: one event kind more, no wider event.
void InputState::queueFileDrop(const std::string& path) {
    queue_.push_back({Kind::FileDrop, 0, {}, path, {}});
}

// The press travels in position.x as 1 or 0. Values past the last button are dropped here because
// applyPad indexes its arrays without a check.
void InputState::queuePadButton(PadButton b, bool down) {
    if (static_cast<int>(b) >= Gamepad::kButtonCount) return;
    queue_.push_back({Kind::Pad, static_cast<int>(b), {down ? 1.f : 0.f, 0}, {}, {}});
}

void InputState::queuePadAxis(PadAxis a, float value) {
    if (static_cast<int>(a) >= Gamepad::kAxisCount) return;
    const bool trigger = a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
    // Tested before clamping because clamp would let a NaN through; infinities become 0 as well,
    // not the end of the range.
    value = std::isfinite(value) ? std::clamp(value, trigger ? 0.f : -1.f, 1.f) : 0.f;
    queue_.push_back({Kind::Axis, static_cast<int>(a), {value, 0}, {}, {}});
}

float InputState::padAxis(PadAxis a) const {
    const auto i = static_cast<std::size_t>(a);
    return i < axes_.size() ? axes_[i] : 0.f;
}

Vector2 InputState::padStick(PadStick stick) const {
    return stick == PadStick::Left ? Gamepad::stickVector(padAxis(PadAxis::LeftX), padAxis(PadAxis::LeftY))
                                   : Gamepad::stickVector(padAxis(PadAxis::RightX), padAxis(PadAxis::RightY));
}

// Clears the press edge only; the button still reads as held.
void InputState::usePadButtonDown(PadButton b) {
    if (static_cast<int>(b) < Gamepad::kButtonCount) padDown_[static_cast<std::size_t>(b)] = false;
}

// Buttons follow the same one-edge-per-frame rule as mouse and keys. Axes have no edges, so they
// never wait and the last value queued wins.
bool InputState::applyPad(const Event& e) {
    const auto i = static_cast<std::size_t>(e.button);
    if (e.kind == Kind::Axis) {
        axes_[i] = e.position.x;
        // Small readings are stored but do not change the last device, so a drifting stick cannot
        // take over from the mouse.
        if (std::fabs(e.position.x) >= Gamepad::kPushed) lastDevice_ = InputDevice::Gamepad;
        return true;
    }
    if (e.position.x > 0) {
        if (padUp_[i]) return false;  // released then pressed again: next frame
        // A repeated press of a button already held makes no second edge.
        if (!padHeld_[i]) padDown_[i] = true;
        padHeld_[i] = true;
        lastDevice_ = InputDevice::Gamepad;
        return true;
    }
    if (padDown_[i]) return false;  // pressed this frame: released next frame
    if (padHeld_[i]) padUp_[i] = true;
    padHeld_[i] = false;
    return true;
}

// Edges and per-frame lists are emptied first, then the queue is replayed. A tap queued as down
// and up takes two calls: the first applies the down and stops at the up, the second clears the
// down edge and applies the up. Held flags, the mouse position and axis values carry over.
void InputState::beginFrame() {
    for (int b = 0; b < 3; ++b) down_[b] = up_[b] = false;
    padDown_.fill(false);
    padUp_.fill(false);
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = {};
    drops_.clear();
    // Ended fingers leave; the rest become stationary until something moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    // Counts the events consumed; a waiting event is not counted and so survives the erase below.
    std::size_t used = 0;
    bool touchesApplied = false;
    for (; used < queue_.size(); ++used) {
        Event& e = queue_[used];
        bool stop = false;
        switch (e.kind) {
            case Kind::MouseDown:
                // An unknown button leaves the switch with stop unset, so the event is consumed
                // and does not block the queue.
                if (!valid(e.button)) break;
                if (up_[e.button]) {
                    stop = true;
                    break;
                }  // release then press: next frame
                mouse_ = e.position;
                down_[e.button] = held_[e.button] = true;
                lastDevice_ = InputDevice::Pointer;
                break;
            case Kind::MouseUp:
                if (!valid(e.button)) break;
                if (down_[e.button]) {
                    stop = true;
                    break;
                }  // pressed this frame: release next frame
                mouse_ = e.position;
                // A release with no press before it reports no edge.
                if (held_[e.button]) up_[e.button] = true;
                held_[e.button] = false;
                break;
            case Kind::MouseMove:
                // A nudge of a pixel or two (a table knock, a host's synthetic move) is not a switch.
                if ((e.position - mouse_).sqrMagnitude() > 4) lastDevice_ = InputDevice::Pointer;
                // Updated even for small moves, so each move is measured from the one before: a
                // slow drift of one pixel per event never counts as a switch.
                mouse_ = e.position;
                break;
            case Kind::Scroll:
                // Several scroll events in a frame add up.
                scroll_ += e.position;
                lastDevice_ = InputDevice::Pointer;
                break;
            case Kind::KeyDown:
                if (keysUp_.count(e.key)) {
                    stop = true;
                    break;
                }
                // Key repeats sent while the key is down are not new presses.
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                lastDevice_ = InputDevice::Keyboard;
                break;
            case Kind::KeyUp:
                if (keysDown_.count(e.key)) {
                    stop = true;
                    break;
                }
                if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
                break;
            case Kind::Touches:
                // A second set would overwrite the phases of the first, and a finger could begin
                // and end without the game seeing it.
                if (touchesApplied) {
                    stop = true;
                    break;
                }  // one finger set per frame
                applyTouches(e.fingers);
                touchesApplied = true;
                // An empty set only lifts fingers, which is not a sign of new use.
                if (!e.fingers.empty()) lastDevice_ = InputDevice::Pointer;
                break;
            case Kind::FileDrop:
                drops_.push_back(std::move(e.key));
                break;
            case Kind::Pad:
            case Kind::Axis:
                stop = !applyPad(e);
                break;
        }
        // The breaks above leave only the switch, so the flag is needed to end the loop.
        if (stop) break;
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(used));
}

// Compares the new finger set with the previous one by id. Missing fingers end, those at another
// position move, and unmoved ones keep the Stationary phase beginFrame gave them. If an id appears
// twice in the list, its last position counts.
void InputState::applyTouches(const std::vector<TouchPoint>& fingers) {
    std::map<int, Vector2> next;
    for (const auto& f : fingers) next[f.fingerId] = f.position;
    for (auto& t : touches_) {
        auto it = next.find(t.fingerId);
        if (it == next.end()) {
            // An ended touch stays in the list for this frame; the next beginFrame removes it.
            t.phase = TouchPhase::Ended;
        } else if (!(it->second == t.position)) {
            t.deltaPosition = it->second - t.position;
            t.position = it->second;
            t.phase = TouchPhase::Moved;
        }
    }
    // Must run before fingers_ is replaced, since the old set tells which ids are new.
    for (const auto& [id, pos] : next)
        if (!fingers_.count(id)) touches_.push_back({id, pos, {}, TouchPhase::Began});
    fingers_ = std::move(next);
}

// Resets everything, including events still queued, the last device and the acceleration. The
// current-state pointer is not touched.
void InputState::clear() {
    *this = InputState();
}

bool Input::getMouseButtonDown(int b) {
    return devices().getMouseButtonDown(b);
}
bool Input::getMouseButton(int b) {
    return devices().getMouseButton(b);
}
bool Input::getMouseButtonUp(int b) {
    return devices().getMouseButtonUp(b);
}
Vector3 Input::mousePosition() {
    return devices().mousePosition();
}
Vector2 Input::mouseScrollDelta() {
    return devices().mouseScrollDelta();
}
int Input::touchCount() {
    return devices().touchCount();
}
// The index is checked with at(), so one outside 0 to touchCount() - 1 throws.
Touch Input::getTouch(int i) {
    return devices().getTouch(i);
}
bool Input::getKeyDown(const std::string& k) {
    return devices().getKeyDown(k);
}
bool Input::getKey(const std::string& k) {
    return devices().getKey(k);
}
bool Input::getKeyUp(const std::string& k) {
    return devices().getKeyUp(k);
}
Vector3 Input::acceleration() {
    return devices().acceleration();
}
bool Input::getPadButtonDown(PadButton b) {
    return devices().getPadButtonDown(b);
}
bool Input::getPadButton(PadButton b) {
    return devices().getPadButton(b);
}
bool Input::getPadButtonUp(PadButton b) {
    return devices().getPadButtonUp(b);
}
float Input::padAxis(PadAxis a) {
    return devices().padAxis(a);
}
Vector2 Input::padStick(PadStick s) {
    return devices().padStick(s);
}
InputDevice Input::lastDevice() {
    return devices().lastDevice();
}
// Refers to the state's own list, which the next beginFrame empties; copy the paths to keep them
// longer.
const std::vector<std::string>& Input::droppedFiles() {
    return devices().droppedFiles();
}

}  // namespace engine
