// Driver commands for the coloring scene's desktop habits: other mouse buttons (right or middle drag
// pans), a key held for a while (+/- zoom, arrows pan) and the wheel at a point (zoom around it).
// Registered from registerGameCommands.
#include "engine/core/Engine.h"
#include "host/driver/Driver.h"

namespace hueworks::app {

using host::Driver;
using host::ScriptLine;

void registerColoringCommands(Driver& driver);

namespace {

engine::Vector2 point(const ScriptLine& line, std::size_t at) {
    return {static_cast<float>(Driver::number(line.args[at], "X")),
            static_cast<float>(Driver::number(line.args[at + 1], "Y"))};
}

int button(const std::string& word) {
    const int b = Driver::integer(word, "BUTTON");
    if (b < 0 || b > 2) Driver::fail("BUTTON must be 0 (left), 1 (right) or 2 (middle)");
    return b;
}

}  // namespace

void registerColoringCommands(Driver& driver) {
    driver.registerCommand("button-down", "BUTTON X Y", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 3, 3);
        const int b = button(l.args[0]);
        d.setPointer(point(l, 1));
        d.engine().input().queueMouseDown(b, d.pointer());
        d.frames(1);
    });
    driver.registerCommand("button-up", "BUTTON", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.engine().input().queueMouseUp(button(l.args[0]), d.pointer());
        d.frames(1);
    });
    driver.registerCommand("hold-key", "NAME SECONDS", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        const double seconds = Driver::number(l.args[1], "SECONDS");
        if (seconds < 0) Driver::fail("SECONDS must not be negative");
        d.engine().input().queueKeyDown(l.args[0]);
        d.runUntil(seconds, [] { return false; });
        d.engine().input().queueKeyUp(l.args[0]);
        d.frames(1);
    });
    driver.registerCommand("wheel-at", "X Y DY", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 3, 3);
        d.setPointer(point(l, 0));
        d.engine().input().queueMouseMove(d.pointer());
        d.engine().input().queueScroll({0, static_cast<float>(Driver::number(l.args[2], "DY"))});
        d.frames(1);
    });
}

}  // namespace hueworks::app
