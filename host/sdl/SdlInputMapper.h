#pragma once
// SDL events → the engine's input state: mouse buttons (left 0, right 1, middle 2) and position
// with y flipped to the engine's bottom-left origin, the wheel as scroll delta, keys by SDL's
// key names, fingers as touches (ids reused from the smallest free one, like a phone does), and files
// dropped on the window as dropped paths.
#include <SDL.h>

#include <map>
#include <set>

#include "engine/input/InputState.h"

namespace hueworks::host {

class SdlInputMapper {
public:
    void setWindowSize(int width, int height);
    // Queues what the event means for input; false when it is not an input event.
    bool handle(const SDL_Event& event, engine::InputState& input);
    // After a batch of events: the fingers as they are now (the engine takes one finger set a frame,
    // so moves are merged; a finger that comes and goes inside one batch is still seen).
    void endEvents(engine::InputState& input);

private:
    engine::Vector2 toEngine(float x, float y) const { return {x, static_cast<float>(height_) - y}; }
    void queueFingers(engine::InputState& input) const;

    int width_ = 1, height_ = 1;
    std::map<SDL_FingerID, int> ids_;         // SDL finger → engine finger id
    std::map<int, engine::Vector2> fingers_;  // engine finger id → position
    std::set<int> fresh_;                     // fingers down since the last queued set
    bool dirty_ = false;
};

}  // namespace hueworks::host
