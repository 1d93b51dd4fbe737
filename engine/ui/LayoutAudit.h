#pragma once
// Checks the shown UI against the window as a player meets it: every shown interactive widget (one
// that takes presses or clicks) lies inside the window, clear of the others and with its centre not
// under another graphic that takes the pointer, every text fits its box, and nothing is drawn over a
// rectangle the caller keeps clear (a board, a video). Widgets under a full-window blocker drawn above them
// (a modal popup's dim) are out of reach and not checked.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

struct LayoutAuditOptions {
    std::optional<Rect> keepClear;      // screen pixels
    std::vector<std::string> mayCover;  // object names allowed over keepClear (a hint, a drag ghost)
    float tolerance = 1;                // pixels of overlap or overflow forgiven
};

namespace LayoutAudit {
// One line per problem ("'bombBtn' (10, 20, 60 x 60) overlaps 'paintBtn' ..."); empty when all is well.
std::vector<std::string> check(const LayoutAuditOptions& options = {});
}  // namespace LayoutAudit

}  // namespace engine
