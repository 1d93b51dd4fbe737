#pragma once
// The gamepad as the game sees it: the buttons and axes of SDL's game controller layout, named as SDL
// names them ("a", "dpup", "leftx", "righttrigger"), and the device a player used last (which prompts
// and focus rings follow). Sticks read -1 to 1 with y growing downwards, as the controller reports it;
// triggers read 0 to 1.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

enum class PadButton : std::uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    kCount
};

enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, kCount };

// Who moved last: the mouse or a finger, a key, or a gamepad.
enum class InputDevice : std::uint8_t { None, Pointer, Keyboard, Gamepad };

enum class PadStick : std::uint8_t { Left, Right };

namespace Gamepad {
inline constexpr int kButtonCount = static_cast<int>(PadButton::kCount);
inline constexpr int kAxisCount = static_cast<int>(PadAxis::kCount);
// A stick pushed less than this far reads as centred (sticks never rest exactly at 0).
inline constexpr float kDeadZone = 0.2f;
// A stick or trigger pushed this far counts as a deliberate push (a direction, the last device).
inline constexpr float kPushed = 0.5f;

std::string_view buttonName(PadButton button);
std::string_view axisName(PadAxis axis);
// SDL's names; an axis also answers to "triggerleft" and "triggerright".
std::optional<PadButton> buttonNamed(std::string_view name);
std::optional<PadAxis> axisNamed(std::string_view name);
// Outside the dead zone, rescaled so the response starts at 0 at its edge; y up, as the screen is.
Vector2 stickVector(float x, float y);
}  // namespace Gamepad

}  // namespace engine
