// Synthetic SDL events through the input mapper into the engine's input state, frame by frame.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "host/sdl/SdlInputMapper.h"

using hueworks::host::SdlInputMapper;

namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Only the precise field carries the amount, so the expected scroll of -1.5 has to come from there
// and keep its fraction.
SDL_Event wheel(float dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = dy;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}
// SDL gives finger positions as fractions of the window, not pixels: x = 0.5 in a window 500 wide
// is 250.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
// Only the keycode is filled in, so keys have to be recognised by it and not by scancode.
SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

// What the engine sees in one frame, as text.
std::string frame(engine::InputState& in) {
    // Must come before the reads below: it starts the frame in which the queued events show up.
    in.beginFrame();
    std::string s;
    for (int b = 0; b < 3; ++b) {
        if (in.getMouseButtonDown(b)) s += fmt::format("down{} ", b);
        if (in.getMouseButtonUp(b)) s += fmt::format("up{} ", b);
    }
    s += fmt::format("at {},{}", in.mousePosition().x, in.mousePosition().y);
    if (in.mouseScrollDelta().y != 0) s += fmt::format(" scroll {}", in.mouseScrollDelta().y);
    // Indexed by the phase's numeric value, so the names must stay in the order of the engine's
    // enum.
    static const char* phase[] = {"began", "moved", "stationary", "ended", "canceled"};
    for (const auto& t : in.touches())
        s += fmt::format(" f{} {} {},{}", t.fingerId, phase[static_cast<int>(t.phase)], t.position.x,
                         t.position.y);
    for (const char* k : {"Escape", "A", "Left"})
        if (in.getKeyDown(k)) s += std::string(" key ") + k;
    return s;
}

}  // namespace

// Each step is one batch of events followed by one frame. The mapper and the input state live
// through all steps, so positions, held buttons and fingers carry over and the order of the steps
// matters.
TEST(SdlInputMapper, EventsBecomeEngineInputWithYFlipped) {
    struct Step {
        std::vector<SDL_Event> events;
        std::string seen;
    };
    // In a window 1000 high, a mouse y of 100 becomes 900 and 0 becomes 1000. SDL's finger ids
    // turn into small slots: 71 and 72 show as f0 and f1, and once both have lifted, 80 shows as
    // f0 again.
    const std::vector<Step> steps = {
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 100)}, "down0 at 10,900"},
        {{motion(20, 0)}, "at 20,1000"},
        {{mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 0),
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5)},
         "up0 down1 at 5,995"},
        // press and release in one batch: the release waits a frame
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 1)},
         "down0 at 1,999"},
        {{}, "up0 at 1,999"},
        {{mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 1000), wheel(-1.5f)},
         "down2 at 0,0 scroll -1.5"},
        {{key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_LEFT)},
         "at 0,0 key Escape key A key Left"},
        // two fingers: down, move (merged per batch), one lifts, then the other
        {{finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 72, 0.25f, 1.0f)},
         "at 0,0 f0 began 250,500 f1 began 125,0"},
        {{finger(SDL_FINGERMOTION, 72, 0.3f, 0.9f), finger(SDL_FINGERMOTION, 72, 0.4f, 0.8f)},
         "at 0,0 f0 stationary 250,500 f1 moved 200,200"},
        {{finger(SDL_FINGERUP, 71, 0.5f, 0.5f)}, "at 0,0 f0 ended 250,500 f1 stationary 200,200"},
        {{finger(SDL_FINGERUP, 72, 0.4f, 0.8f)}, "at 0,0 f1 ended 200,200"},
        // a finger that comes and goes inside one batch is still seen
        {{finger(SDL_FINGERDOWN, 80, 0.0f, 0.0f), finger(SDL_FINGERUP, 80, 0.0f, 0.0f)},
         "at 0,0 f0 began 0,1000"},
        {{}, "at 0,0 f0 ended 0,1000"},
    };
    SdlInputMapper mapper;
    // Needed for both the flip and the finger scaling: (0.4, 0.8) becomes x 0.4 * 500 = 200 and y
    // 1000 - 800 = 200.
    mapper.setWindowSize(500, 1000);
    engine::InputState in;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const auto& e : steps[i].events) EXPECT_TRUE(mapper.handle(e, in));
        // Runs after every batch, even an empty one. The empty steps are where a release held back
        // from the batch before comes out.
        mapper.endEvents(in);
        EXPECT_EQ(frame(in), steps[i].seen) << "step " << i;
    }
}

TEST(SdlInputMapper, OtherEventsAreNotInput) {
    SdlInputMapper mapper;
    engine::InputState in;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // False tells the caller that the event was not taken as input.
    EXPECT_FALSE(mapper.handle(e, in));
}
