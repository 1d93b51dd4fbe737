#pragma once
// Game controllers through SDL's game controller layer: the controllers present at start and those
// plugged in later are opened, unplugged ones closed, and their buttons and axes reach the engine by
// SDL's names, every controller merged into one (a button is down while any controller holds it; an
// axis reads the controller that moved it last). SDL's built-in mappings apply, and those given in
// SDL_GAMECONTROLLERCONFIG (or the file named by SDL_GAMECONTROLLERCONFIG_FILE) are read when the
// subsystem starts.
#include <SDL.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/input/InputState.h"

namespace hueworks::host {

class SdlGamepads {
public:
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    bool ok() const { return ok_; }
    // Queues what the event means; false when it is not a controller event.
    bool handle(const SDL_Event& event, engine::InputState& input);
    int connected() const { return static_cast<int>(pads_.size()); }

private:
    void open(int deviceIndex);
    void close(SDL_JoystickID id, engine::InputState& input);
    void button(SDL_JoystickID id, Uint8 sdlButton, bool down, engine::InputState& input);
    void axis(SDL_JoystickID id, Uint8 sdlAxis, Sint16 value, engine::InputState& input);

    bool ok_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::array<std::set<SDL_JoystickID>, engine::Gamepad::kButtonCount> holding_;  // who holds each button
    std::array<SDL_JoystickID, engine::Gamepad::kAxisCount> axisOwner_{};          // who moved it last
    std::array<bool, engine::Gamepad::kAxisCount> axisOwned_{};
};

}  // namespace hueworks::host
