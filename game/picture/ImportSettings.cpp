/*
 * Holds the fixed values behind each detail level, the names the levels are read and written by,
 * and the limits on the player's choices.
 */
#include "game/picture/ImportSettings.h"

#include <algorithm>

namespace hueworks {

DetailLevel detailLevel(ImportDetail detail) {
    switch (detail) {
        case ImportDetail::Smooth:
            return {2, 10.f, 5, 35.f};
        case ImportDetail::Fine:
            return {1, 4.f, 2, 15.f};
        case ImportDetail::Normal:
            break;
    }
    // Normal shares this return with a value outside the enum.
    return {1, 7.f, 3, 25.f};
}

std::string_view detailName(ImportDetail detail) {
    switch (detail) {
        case ImportDetail::Smooth:
            return "smooth";
        case ImportDetail::Fine:
            return "fine";
        case ImportDetail::Normal:
            break;
    }
    return "normal";
}

std::optional<ImportDetail> parseDetail(std::string_view name) {
    // Matching goes through detailName, so each name is spelled in one place; case counts, and
    // "Fine" gives nullopt.
    for (ImportDetail d : {ImportDetail::Smooth, ImportDetail::Normal, ImportDetail::Fine})
        if (detailName(d) == name) return d;
    return std::nullopt;
}

ImportSettings ImportSettings::clamped() const {
    ImportSettings out = *this;
    out.grid = std::clamp(grid, kMinGrid, kMaxGrid);
    // The recommended count is 0, below the minimum, and clamping would turn it into a request for
    // 2 colours.
    if (colours != kRecommendedColours) out.colours = std::clamp(colours, kMinColours, kMaxColours);
    return out;
}

}  // namespace hueworks
