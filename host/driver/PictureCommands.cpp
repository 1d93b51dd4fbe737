// Driver commands of the coloring scene: open a picture as a library tile does, and press, move or
// tap at a cell's current place on the screen. Registered from registerGameCommands.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/Pixel.h"
#include "game/Player.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureOpener.h"
#include "host/driver/Driver.h"

namespace hueworks::host {

void registerPictureCommands(Driver& driver);

namespace {

// The screen point of cell INDEX of the open picture; fails the line when there is none.
engine::Vector2 cellPoint(const ScriptLine& line) {
    const int index = Driver::integer(line.args[0], "INDEX");
    auto* playerObject = engine::GameObject::find("Player");
    Player* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
    if (!player) Driver::fail("no coloring scene is open (no active Player)");
    Pixel* cell = player->cellAt(index);
    if (!cell) Driver::fail("the picture has no cell " + line.args[0]);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) Driver::fail("no main camera");
    const engine::Vector3 p = camera->worldToScreenPoint(cell->transform()->position());
    return {p.x, p.y};
}

}  // namespace

void registerPictureCommands(Driver& driver) {
    driver.registerCommand("open", "CATEGORY NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        // From the start of a run: the settings manager comes with the home scene after the splash.
        if (!GameManager::instance &&
            !d.runUntil(15, [] { return static_cast<bool>(GameManager::instance); }))
            Driver::fail("no GameManager appeared (is the home scene reachable?)");
        if (!PictureOpener::open(l.args[0], l.args[1]))
            Driver::fail("cannot open picture " + l.args[0] + "/" + l.args[1] + " (see the log)");
        // Ready once the coloring scene runs and its controller has the grid.
        const bool ready = d.runUntil(10, [] {
            auto* scene = engine::Engine::current().scenes().activeScene();
            auto* playerObject = engine::GameObject::find("Player");
            auto* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
            return scene && scene->name() == "GameScene" && player && player->gridReady();
        });
        if (!ready) Driver::fail("the coloring scene did not open");
        d.frames(1);
    });
    driver.registerCommand("tap-cell", "INDEX", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const engine::Vector2 p = cellPoint(l);
        d.setPointer(p);
        d.engine().input().queueMouseDown(0, p);
        d.frames(1);
        d.engine().input().queueMouseUp(0, p);
        d.frames(1);
    });
    driver.registerCommand("down-cell", "INDEX", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.setPointer(cellPoint(l));
        d.engine().input().queueMouseDown(0, d.pointer());
        d.frames(1);
    });
    // Paints every cell as the controller's colorAll does: the finish follows (time-lapse, end screen).
    driver.registerCommand("paint-all", "", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 0, 0);
        auto* playerObject = engine::GameObject::find("Player");
        auto* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
        if (!player || !player->gridReady()) Driver::fail("paint-all: no picture is open");
        player->colorAll();
        d.frames(1);
    });
    driver.registerCommand("move-cell", "INDEX", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.setPointer(cellPoint(l));
        d.engine().input().queueMouseMove(d.pointer());
        d.frames(1);
    });
}

}  // namespace hueworks::host
