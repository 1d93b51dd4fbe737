#pragma once
// Easing curves: map linear progress 0..1 to eased progress. The default for every tween is OutQuad;
// Back curves overshoot by the standard 1.70158 unless told otherwise.
#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

namespace Easing {
inline constexpr float kBackOvershoot = 1.70158f;

float evaluate(Ease ease, float t, float overshoot = kBackOvershoot);
// "OutQuad", "InOutBack", ... (scene content names eases by these words).
std::optional<Ease> parse(std::string_view name);
std::string_view name(Ease ease);
}  // namespace Easing

}  // namespace engine
