/*
 * Turns SDL controller events into button and axis changes queued on the engine's input state.
 * handle() passes each event by type to open, close, button or axis, which find controllers in
 * pads_ by instance id. The holder sets and axis owners let several controllers act as one, and
 * close() uses them to undo what an unplugged controller left behind.
 */
#include "host/sdl/SdlGamepads.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace hueworks::host {
namespace {

float axisValue(engine::PadAxis axis, Sint16 value) {
    // The range of Sint16 is lopsided: -32768 / 32767 is slightly below -1, so the clamp brings it
    // back to exactly -1.
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    const bool trigger = axis == engine::PadAxis::TriggerLeft || axis == engine::PadAxis::TriggerRight;
    // Triggers rest at 0 and have no negative side.
    return trigger ? std::max(0.0f, v) : v;
}

}  // namespace

SdlGamepads::SdlGamepads() {
    // Without joystick support (a sandbox with no input devices) the game still runs on keys and pointer.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        engine::Log::warning("gamepads unavailable: {}", SDL_GetError());
        return;
    }
    // Remembered so that the destructor only quits a subsystem that did start.
    ok_ = true;
    // SDL also reports the controllers present at start as added; opening them now changes nothing then.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) open(i);
}

SdlGamepads::~SdlGamepads() {
    // Controllers are closed while the subsystem is still up.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (ok_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // An id already in the map is skipped, so a controller seen both in the constructor and in an
    // added event is opened once.
    if (id < 0 || pads_.count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Log::warning("gamepad {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    engine::Log::info("gamepad connected: {}", name ? name : "unnamed");
}

void SdlGamepads::close(SDL_JoystickID id, engine::InputState& input) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // What it held is let go, and the axes it moved last come back to rest.
    for (int b = 0; b < engine::Gamepad::kButtonCount; ++b)
        if (holding_[b].erase(id) && holding_[b].empty())
            input.queuePadButton(static_cast<engine::PadButton>(b), false);
    // Only axes this controller moved last are reset; one that another controller has since moved
    // keeps its value.
    for (int a = 0; a < engine::Gamepad::kAxisCount; ++a)
        if (axisOwned_[a] && axisOwner_[a] == id) {
            axisOwned_[a] = false;
            input.queuePadAxis(static_cast<engine::PadAxis>(a), 0);
        }
    const char* name = SDL_GameControllerName(it->second);
    engine::Log::info("gamepad disconnected: {}", name ? name : "unnamed");
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
}

// SDL's button becomes an engine button through its name; a button the engine has no name for, or
// a controller that was not opened, is ignored.
void SdlGamepads::button(SDL_JoystickID id, Uint8 sdlButton, bool down, engine::InputState& input) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(sdlButton));
    const auto b = name ? engine::Gamepad::buttonNamed(name) : std::nullopt;
    if (!b || !pads_.count(id)) return;
    auto& holders = holding_[static_cast<std::size_t>(*b)];
    const bool was = !holders.empty();
    if (down)
        holders.insert(id);
    else
        holders.erase(id);
    // Queue only when the merged state flips. With two controllers holding a button, the first
    // release leaves one holder and queues nothing; the second empties the set and queues the
    // release.
    if (was != !holders.empty()) input.queuePadButton(*b, down);
}

void SdlGamepads::axis(SDL_JoystickID id, Uint8 sdlAxis, Sint16 value, engine::InputState& input) {
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(sdlAxis));
    const auto a = name ? engine::Gamepad::axisNamed(name) : std::nullopt;
    if (!a || !pads_.count(id)) return;
    const auto i = static_cast<std::size_t>(*a);
    // The latest mover takes the axis over, even when it moves back to rest.
    axisOwner_[i] = id;
    axisOwned_[i] = true;
    input.queuePadAxis(*a, axisValue(*a, value));
}

bool SdlGamepads::handle(const SDL_Event& e, engine::InputState& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event "which" is a device index; in the other controller events it is an
            // instance id.
            if (ok_) open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(e.cdevice.which, input);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(e.caxis.which, e.caxis.axis, e.caxis.value, input);
            return true;
        default:
            return false;
    }
}

}  // namespace hueworks::host
