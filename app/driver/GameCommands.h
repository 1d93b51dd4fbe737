#pragma once
// The game's own driver commands: open a picture and play its cells, the library's pages and tiles,
// the coloring scene's other buttons, held keys and wheel. The program adds them to every driver it
// makes; tests that drive the game add them the same way.
namespace hueworks::host {
class Driver;
}

namespace hueworks::app {

void registerGameCommands(host::Driver& driver);

}  // namespace hueworks::app
