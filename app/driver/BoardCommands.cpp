// Driver checks of the coloring board as a gamepad or keyboard player sees it: the selected colour,
// how many cells are painted, and where the cell cursor is. Registered from registerGameCommands.
#include <string>

#include "engine/core/GameObject.h"
#include "game/coloring/CellCursor.h"
#include "game/coloring/Player.h"
#include "host/driver/Driver.h"

namespace hueworks::app {

using host::Driver;
using host::ScriptLine;

void registerBoardCommands(Driver& driver);

namespace {

Player& openPlayer() {
    auto* playerObject = engine::GameObject::find("Player");
    Player* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
    if (!player || !player->gridReady()) Driver::fail("no picture is open");
    return *player;
}

}  // namespace

void registerBoardCommands(Driver& driver) {
    driver.registerCommand("expect-colour", "ID", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const int want = Driver::integer(l.args[0], "ID");
        const int is = openPlayer().selectedColorID();
        if (is != want)
            Driver::fail("colour " + std::to_string(is) + " is selected, expected " + std::to_string(want));
    });
    // The cells painted so far (the coloring order) lie between MIN and MAX (MAX: MIN when not given).
    driver.registerCommand("expect-painted", "MIN [MAX]", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 2);
        const int low = Driver::integer(l.args[0], "MIN");
        const int high = l.args.size() > 1 ? Driver::integer(l.args[1], "MAX") : low;
        const int is = static_cast<int>(openPlayer().listOrderColoring().size());
        if (is < low || is > high)
            Driver::fail(std::to_string(is) + " cells are painted, expected " + l.args[0] +
                         (l.args.size() > 1 ? " to " + l.args[1] : ""));
    });
    driver.registerCommand("expect-cursor", "CELL|none", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        auto* cursor = openPlayer().getComponent<CellCursor>();
        const int is = cursor ? cursor->cell() : -1;
        const int want = l.args[0] == "none" ? -1 : Driver::integer(l.args[0], "CELL");
        if (is != want)
            Driver::fail("the cell cursor is " +
                         (is < 0 ? std::string("hidden") : "on cell " + std::to_string(is)) + ", expected " +
                         l.args[0]);
    });
}

}  // namespace hueworks::app
