#pragma once
// Where a banner is asked for; the mediation adapter acts on Top and Bottom only.
#include <cstdint>

namespace Tamber {

enum class AdsBannerPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

}  // namespace Tamber
