#pragma once
// What the coloring game tells the layers above it while it is played (the achievements count from
// these). A listener connects while it lives and disconnects when it goes. One per engine.
#include <string>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/ui/Signal.h"

namespace hueworks {

class PlayEvents : public engine::EngineModule {
public:
    static PlayEvents& get() { return engine::Engine::current().get<PlayEvents>(); }

    // The player gave a cell its colour, by hand or with a booster (a replay's repaint is not the player's).
    engine::Signal<> cellPainted;
    // A replay of the saved painting ended or was skipped.
    engine::Signal<> replayEnded;
    // The painting so far is saved: a touch on the board ended, or the picture's end screen opened.
    engine::Signal<> paintingSaved;
    // The last cell of a picture was painted: its name and category.
    engine::Signal<const std::string&, const std::string&> pictureFinished;
    // A save of the painting failed, and why (ENOSPC for a full disk...); the files keep the last good save.
    engine::Signal<std::error_code> saveFailed;
};

}  // namespace hueworks
