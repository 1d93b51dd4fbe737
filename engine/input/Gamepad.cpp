/*
 * Maps pad buttons and axes to their text names and back, and turns raw stick readings into a
 * usable direction. Both name tables are indexed by enum value, so lookups in either direction
 * share one order. Nothing here keeps state, and unknown names or values give an empty result
 * instead of an error.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::Gamepad {
namespace {

// The order must match PadButton: the index is the enum value. A name left out would shift the
// later ones.
constexpr std::array<std::string_view, kButtonCount> kButtons = {"a",
                                                                 "b",
                                                                 "x",
                                                                 "y",
                                                                 "back",
                                                                 "guide",
                                                                 "start",
                                                                 "leftstick",
                                                                 "rightstick",
                                                                 "leftshoulder",
                                                                 "rightshoulder",
                                                                 "dpup",
                                                                 "dpdown",
                                                                 "dpleft",
                                                                 "dpright"};
constexpr std::array<std::string_view, kAxisCount> kAxes = {"leftx",  "lefty",       "rightx",
                                                            "righty", "lefttrigger", "righttrigger"};

}  // namespace

// Out-of-range values, kCount among them, give an empty view.
std::string_view buttonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    return i < kButtons.size() ? kButtons[i] : std::string_view{};
}

std::string_view axisName(PadAxis axis) {
    const auto i = static_cast<std::size_t>(axis);
    return i < kAxes.size() ? kAxes[i] : std::string_view{};
}

std::optional<PadButton> buttonNamed(std::string_view name) {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i] == name) return static_cast<PadButton>(i);
    return std::nullopt;
}

// The two aliases are tested first because the table holds only the "lefttrigger" spelling.
std::optional<PadAxis> axisNamed(std::string_view name) {
    if (name == "triggerleft") return PadAxis::TriggerLeft;
    if (name == "triggerright") return PadAxis::TriggerRight;
    for (std::size_t i = 0; i < kAxes.size(); ++i)
        if (kAxes[i] == name) return static_cast<PadAxis>(i);
    return std::nullopt;
}

// The dead zone applies to the length, not to each axis, so direction is kept. For (0.6, 0) the
// length 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5.
Vector2 stickVector(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    const float length = std::sqrt(x * x + y * y);
    // Also keeps a centred stick from dividing by zero below.
    if (length <= kDeadZone) return {};
    // A corner push of (1, 1) has length 1.41; the cap brings it back to 1.
    const float scaled = std::min(1.f, (length - kDeadZone) / (1 - kDeadZone));
    return {x / length * scaled, -y / length * scaled};
}

}  // namespace engine::Gamepad
