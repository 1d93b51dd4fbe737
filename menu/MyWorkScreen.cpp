/*
 * Builds the My Work canvas from TitledScreen's parts: a title with a subtitle, then the
 * empty-list icon and line.
 */
#include "menu/MyWorkScreen.h"

#include "menu/TitledScreen.h"

namespace hueworks {

void buildMyWorkScreen(engine::Transform* canvas) {
    const TitledScreenParts parts = TitledScreen::build(canvas, "My Work", "Pictures you have started and finished");
    TitledScreen::emptyState(parts, 0xE3AE, "Pictures you paint appear here");
}

}  // namespace hueworks
