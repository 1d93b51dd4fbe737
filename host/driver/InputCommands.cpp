// Driver commands that feed input and time: frames, wait, pointer, touches, keys, gamepad buttons and
// axes, device and app events, files dropped on the window.
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "host/driver/Driver.h"

namespace hueworks::host {
namespace {

using engine::Vector2;

// Limits for `resize`, in pixels. Its error message spells out the same two numbers as text, so
// change them together.
constexpr double kMinWindowSide = 64, kMaxWindowSide = 16384;

// Reads the two arguments at `at` and `at + 1` without checking that they exist: callers check the
// argument count first. X is parsed before Y, so with two bad words the error names X.
Vector2 point(const ScriptLine& line, std::size_t at) {
    return {static_cast<float>(Driver::number(line.args[at], "X")),
            static_cast<float>(Driver::number(line.args[at + 1], "Y"))};
}

// Only the exact lower-case words count; anything else fails the script line.
bool onOff(const std::string& word) {
    if (word == "on") return true;
    if (word == "off") return false;
    Driver::fail("expected on or off, not '" + word + "'");
}

// The screen centre of the active object at PATH; fails when it is missing, inactive or off every screen.
Vector2 placeOf(Driver& d, const std::string& path) {
    // find skips inactive objects. When it returns nothing, the second lookup, which includes
    // them, only picks the right message.
    engine::GameObject* go = engine::GameObject::find(path);
    if (!go)
        Driver::fail(engine::GameObject::findIn(path, false) ? "'" + path + "' is inactive"
                                                             : "'" + path + "' is missing");
    // The locators are asked in the order they were added: a UI rectangle's centre first, then the
    // position through the main camera.
    auto p = d.screenPointOf(*go);
    if (!p) Driver::fail("'" + path + "' has no place on the screen (not a UI rectangle, no camera sees it)");
    return *p;
}

// Press and release get a frame each, so the game sees the button held for one frame before it
// goes up. The pointer is stored as well, for later commands that act where it was left.
void tap(Driver& d, Vector2 p) {
    auto& in = d.engine().input();
    d.setPointer(p);
    in.queueMouseDown(0, p);
    d.frames(1);
    in.queueMouseUp(0, p);
    d.frames(1);
}

void registerTimeCommands(Driver& driver) {
    driver.registerCommand("frames", "N", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        int n = Driver::integer(l.args[0], "N");
        if (n < 0) Driver::fail("N must not be negative");
        d.frames(n);
    });
    driver.registerCommand("wait", "SECONDS", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        double s = Driver::number(l.args[0], "SECONDS");
        if (s < 0) Driver::fail("SECONDS must not be negative");
        // The condition is never true, so the time-out is the normal way out and its false result
        // is ignored. `wait 0` runs no frame. If game time stands still, `wait 0.5` fails after 60
        // s of unscaled time, the larger of 60 and 0.5 * 100.
        d.runUntil(s, [] { return false; });
    });
}

void registerPointerCommands(Driver& driver) {
    driver.registerCommand("down", "X Y", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        d.setPointer(point(l, 0));
        // The button stays down after this line; `move` lines and an `up` can follow to build a
        // drag by hand.
        d.engine().input().queueMouseDown(0, d.pointer());
        d.frames(1);
    });
    driver.registerCommand("move", "X Y", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        d.setPointer(point(l, 0));
        d.engine().input().queueMouseMove(d.pointer());
        d.frames(1);
    });
    // The mouse over the object's centre, no button held: hover looks (a tooltip, a ring).
    driver.registerCommand("hover", "PATH", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.setPointer(placeOf(d, l.args[0]));
        d.engine().input().queueMouseMove(d.pointer());
        d.frames(1);
    });
    driver.registerCommand("up", "", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 0, 0);
        // Releases at the stored pointer, where the last `down`, `move` or other pointer command
        // left it.
        d.engine().input().queueMouseUp(0, d.pointer());
        d.frames(1);
    });
    driver.registerCommand("tap", "X Y", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        tap(d, point(l, 0));
    });
    driver.registerCommand("click", "PATH", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        tap(d, placeOf(d, l.args[0]));
    });
    // Presses at the object's centre, moves by (DX, DY) in ten steps, releases: sliders, lists, pans.
    driver.registerCommand("drag", "PATH DX DY", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 3, 3);
        Vector2 from = placeOf(d, l.args[0]);
        // DX and DY are read as a point but used as an offset from the start.
        Vector2 by = point(l, 1);
        auto& in = d.engine().input();
        d.setPointer(from);
        // The press has its own frame before the first move, so the drag starts from the object's
        // centre.
        in.queueMouseDown(0, from);
        d.frames(1);
        for (int step = 1; step <= 10; ++step) {
            // Each position is worked out from the start, not from the step before, so rounding
            // does not add up and step 10 lands on the full offset. With DX = 200 the pointer is
            // at +20, +40 and so on up to +200. Press, ten moves and release make 12 frames.
            d.setPointer(from + by * (static_cast<float>(step) / 10.0f));
            in.queueMouseMove(d.pointer());
            d.frames(1);
        }
        in.queueMouseUp(0, d.pointer());
        d.frames(1);
    });
    driver.registerCommand("scroll-over", "PATH DY", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        d.setPointer(placeOf(d, l.args[0]));
        // The move is queued ahead of the wheel, so the scroll comes with the pointer already over
        // the object; both go into the same frame.
        d.engine().input().queueMouseMove(d.pointer());
        d.engine().input().queueScroll({0, static_cast<float>(Driver::number(l.args[1], "DY"))});
        d.frames(1);
    });
    driver.registerCommand("scroll", "DY", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        // No move is queued: the wheel turns wherever the mouse was left.
        d.engine().input().queueScroll({0, static_cast<float>(Driver::number(l.args[0], "DY"))});
        d.frames(1);
    });
    driver.registerCommand("touches", "[X1 Y1 X2 Y2 ...]", [](Driver& d, const ScriptLine& l) {
        // No arguments at all is an even count too, and queues an empty list of fingers.
        if (l.args.size() % 2) Driver::fail("touches needs pairs of coordinates");
        std::vector<engine::TouchPoint> fingers;
        for (std::size_t i = 0; i < l.args.size(); i += 2)
            fingers.push_back({static_cast<int>(i / 2), point(l, i)});
        d.engine().input().queueTouches(std::move(fingers));
        d.frames(1);
    });
}

engine::PadButton padButton(const std::string& name) {
    if (auto b = engine::Gamepad::buttonNamed(name)) return *b;
    Driver::fail("no gamepad button '" + name + "' (a, b, x, y, back, guide, start, leftstick, rightstick, " +
                 "leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright)");
}

// A gamepad as the window host reports one: SDL's button and axis names, one frame a step.
void registerPadCommands(Driver& driver) {
    driver.registerCommand("pad", "BUTTON", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const engine::PadButton b = padButton(l.args[0]);
        // As in tap, down and up fall in separate frames, so the press lasts one whole frame.
        d.engine().input().queuePadButton(b, true);
        d.frames(1);
        d.engine().input().queuePadButton(b, false);
        d.frames(1);
    });
    driver.registerCommand("pad-down", "BUTTON", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().input().queuePadButton(padButton(l.args[0]), true);
        d.frames(1);
    });
    driver.registerCommand("pad-up", "BUTTON", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().input().queuePadButton(padButton(l.args[0]), false);
        d.frames(1);
    });
    // Holds the axis at VALUE for SECONDS of game time, then lets it come back to rest.
    driver.registerCommand("pad-axis", "AXIS VALUE SECONDS", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 3, 3);
        const auto axis = engine::Gamepad::axisNamed(l.args[0]);
        if (!axis)
            Driver::fail("no gamepad axis '" + l.args[0] +
                         "' (leftx, lefty, rightx, righty, triggerleft, triggerright)");
        const double value = Driver::number(l.args[1], "VALUE"),
                     seconds = Driver::number(l.args[2], "SECONDS");
        // Triggers go from 0 to 1 and sticks from -1 to 1, so -0.5 is accepted for leftx but
        // refused for triggerleft.
        const bool trigger = *axis == engine::PadAxis::TriggerLeft || *axis == engine::PadAxis::TriggerRight;
        if (value < (trigger ? 0 : -1) || value > 1)
            Driver::fail(std::string("VALUE must be from ") + (trigger ? "0" : "-1") + " to 1");
        if (seconds < 0) Driver::fail("SECONDS must not be negative");
        d.engine().input().queuePadAxis(*axis, static_cast<float>(value));
        // This frame runs before the timing starts, so the axis is held for it on top of SECONDS;
        // with SECONDS at 0 it is still held for one frame.
        d.frames(1);
        d.runUntil(seconds, [] { return false; });
        // Zero is rest for sticks and triggers alike. The extra frame lets the game see the
        // release before the next line runs.
        d.engine().input().queuePadAxis(*axis, 0);
        d.frames(1);
    });
}

void registerDeviceCommands(Driver& driver) {
    driver.registerCommand("key", "[Shift+|Ctrl+|Alt+]NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        // "Shift+Tab": the modifier is held around the key, as the window host reports it.
        std::string name = l.args[0], modifier;
        // The name must be longer than the prefix, so a bare "Shift+" is left whole. "Shift+Tab"
        // becomes the key "Tab" with the modifier "Left Shift".
        for (const char* m : {"Shift", "Ctrl", "Alt"})
            if (const std::string prefix = std::string(m) + "+";
                name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
                modifier = "Left " + std::string(m);
                name = name.substr(prefix.size());
            }
        // The modifier goes down before the key and comes up after it, so the key's own down and
        // up both happen while it is held.
        if (!modifier.empty()) d.engine().input().queueKeyDown(modifier);
        d.engine().input().queueKeyDown(name);
        d.frames(1);
        d.engine().input().queueKeyUp(name);
        if (!modifier.empty()) d.engine().input().queueKeyUp(modifier);
        d.frames(1);
    });
    // A key held down (a modifier, a paint key held while the arrows move), one frame; key-up lets it go.
    driver.registerCommand("key-down", "NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        // The name is passed on as written, with no modifier prefix split off: hold "Left Shift"
        // with a line of its own.
        d.engine().input().queueKeyDown(l.args[0]);
        d.frames(1);
    });
    driver.registerCommand("key-up", "NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().input().queueKeyUp(l.args[0]);
        d.frames(1);
    });
    driver.registerCommand("accel", "X Y Z", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 3, 3);
        // Set on the input directly, not queued; the frame after it lets the game read the new
        // value.
        d.engine().input().setAcceleration({static_cast<float>(Driver::number(l.args[0], "X")),
                                            static_cast<float>(Driver::number(l.args[1], "Y")),
                                            static_cast<float>(Driver::number(l.args[2], "Z"))});
        d.frames(1);
    });
    driver.registerCommand("focus", "on|off", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().setApplicationFocus(onOff(l.args[0]));
        d.frames(1);
    });
    driver.registerCommand("pause", "on|off", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().setApplicationPause(onOff(l.args[0]));
        d.frames(1);
    });
    // As a window resize does: the next frame lays every canvas and the camera out for the new size.
    driver.registerCommand("resize", "W H", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        const double w = Driver::number(l.args[0], "W"), h = Driver::number(l.args[1], "H");
        // The range is tested first on purpose: converting a double too large for int is
        // undefined, and || stops before the casts. A fraction fails the last tests: 540.5 becomes
        // 540, which is not equal.
        if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide ||
            w != static_cast<int>(w) || h != static_cast<int>(h))
            Driver::fail("resize: W and H must be whole pixels from 64 to 16384");
        // Goes through the host, because a host with a real window has to resize that window too.
        d.host().resize(static_cast<int>(w), static_cast<int>(h));
        d.frames(1);
    });
    // As the window host does: the path arrives whole and absolute.
    driver.registerCommand("drop", "FILE", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        std::error_code ec;
        // A relative FILE is resolved against the working directory. With an error code the call
        // reports failure instead of throwing, and the path is then sent as written.
        const auto path = std::filesystem::absolute(l.args[0], ec);
        d.engine().input().queueFileDrop(ec ? l.args[0] : path.string());
        d.frames(1);
    });
}

}  // namespace

void registerInputCommands(Driver& driver) {
    // The groups share no command name, so their order is free. A repeated name would replace the
    // earlier command, with a warning.
    registerTimeCommands(driver);
    registerPointerCommands(driver);
    registerDeviceCommands(driver);
    registerPadCommands(driver);
}

}  // namespace hueworks::host
