// Driver commands of the coloring scene: open a picture as a library tile does (or a day's picture as
// the calendar does, and name it), and press, move or tap at a cell's current place on the screen.
// Registered from registerGameCommands.
#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/board/Pixel.h"
#include "game/coloring/Player.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/Today.h"
#include "game/storage/GameManager.h"
#include "game/storage/PictureOpener.h"
#include "host/driver/Driver.h"

namespace hueworks::app {

using host::Driver;
using host::ScriptLine;

void registerPictureCommands(Driver& driver);

namespace {

// Game seconds a painting command waits for a restore replay to end (it takes Player::kReplaySeconds).
constexpr double kRestoreWaitSeconds = 10;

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

// The open picture's controller once the player could paint it: a started picture's restore replay has
// ended, as a player's taps wait for it (painting during it would count its cells twice).
Player& colouringPlayer(Driver& d, const std::string& command) {
    auto* playerObject = engine::GameObject::find("Player");
    Player* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
    if (!player || !player->gridReady()) Driver::fail(command + ": no picture is open");
    if (!d.runUntil(kRestoreWaitSeconds, [player] { return player->colouring() || player->isDonePicture(); }))
        Driver::fail(command + ": the restore of the picture did not end");
    if (player->isDonePicture()) Driver::fail(command + ": the picture is finished");
    if (!player->board) Driver::fail(command + ": the coloring scene has no board");
    return *player;
}

// Paints the cells through the board as one stroke of the player's, and ends it: the stroke's save.
void paintCells(Driver& d, Player& player, const std::vector<Pixel*>& cells) {
    BoardModel& board = *player.board;
    for (Pixel* cell : cells) board.paint(*cell);
    board.endStroke();
    d.frames(1);
}

// From the start of a run: the settings manager comes with the home scene after the splash.
void waitForGameManager(Driver& d) {
    if (!GameManager::instance && !d.runUntil(15, [] { return static_cast<bool>(GameManager::instance); }))
        Driver::fail("no GameManager appeared (is the home scene reachable?)");
}

// Ready once the coloring scene runs and its controller has the grid.
void waitForColoringScene(Driver& d) {
    const bool ready = d.runUntil(10, [] {
        auto* scene = engine::Engine::current().scenes().activeScene();
        auto* playerObject = engine::GameObject::find("Player");
        auto* player = playerObject ? playerObject->getComponent<Player>() : nullptr;
        return scene && scene->name() == "GameScene" && player && player->gridReady();
    });
    if (!ready) Driver::fail("the coloring scene did not open");
    d.frames(1);
}

Today::Day dateArg(const std::string& text) {
    auto day = Today::parse(text);
    if (!day) Driver::fail("expected a date YYYY-MM-DD, not '" + text + "'");
    return *day;
}

}  // namespace

void registerPictureCommands(Driver& driver) {
    driver.registerCommand("open", "CATEGORY NAME", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 2, 2);
        waitForGameManager(d);
        if (!PictureOpener::open(l.args[0], l.args[1]))
            Driver::fail("cannot open picture " + l.args[0] + "/" + l.args[1] + " (see the log)");
        waitForColoringScene(d);
    });
    // The picture of the day, on standard output as "DATE CATEGORY NAME".
    driver.registerCommand("daily", "DATE", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const Today::Day day = dateArg(l.args[0]);
        const auto picture = DailyPicture::of(day);
        if (!picture) Driver::fail("no picture of the day on " + l.args[0]);
        std::printf("%s %s %s\n", Today::format(day).c_str(), picture->category.c_str(),
                    picture->name.c_str());
        std::fflush(stdout);
    });
    driver.registerCommand("open-daily", "DATE", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        const Today::Day day = dateArg(l.args[0]);
        waitForGameManager(d);
        if (!DailyPicture::offered(day))
            Driver::fail("the calendar offers no picture on " + l.args[0] + " (today is " +
                         Today::format(Today::date()) + ")");
        if (!DailyPicture::open(day))
            Driver::fail("cannot open the picture of " + l.args[0] + " (see the log)");
        waitForColoringScene(d);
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
    // Paints every unpainted cell as taps would: the finish follows (time-lapse, end screen).
    driver.registerCommand("paint-all", "", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 0, 0);
        Player& player = colouringPlayer(d, "paint-all");
        std::vector<Pixel*> cells;
        for (int index : player.listPixelColor())
            if (Pixel* cell = player.cellAt(index)) cells.push_back(cell);
        paintCells(d, player, cells);
    });
    // Paints the unpainted cells of one colour as taps would, all but the last KEEP (by cell index), and
    // saves: a quick way to the last cells of a colour.
    driver.registerCommand("paint-colour", "ID [KEEP]", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 2);
        const int id = Driver::integer(l.args[0], "ID");
        const int keep = l.args.size() > 1 ? Driver::integer(l.args[1], "KEEP") : 0;
        Player& player = colouringPlayer(d, "paint-colour");
        if (id <= 0 || id >= static_cast<int>(player.listColorRemaining().size()))
            Driver::fail("paint-colour: the picture has no colour " + l.args[0]);
        std::vector<Pixel*> cells;
        int left = player.listColorRemaining()[id] - std::max(0, keep);
        for (int i = 0; left > 0 && i < player.colourableCount(); ++i) {
            Pixel* cell = player.cellAt(player.listPixelColor()[i]);
            if (!cell || cell->isColored() || cell->colorID != id) continue;
            cells.push_back(cell);
            --left;
        }
        paintCells(d, player, cells);
    });
    driver.registerCommand("move-cell", "INDEX", [](Driver& d, const ScriptLine& l) {
        d.expectArgs(l, 1, 1);
        d.setPointer(cellPoint(l));
        d.engine().input().queueMouseMove(d.pointer());
        d.frames(1);
    });
}

}  // namespace hueworks::app
