#include "menu/AchievementScreen.h"

#include "menu/TitledScreen.h"

namespace hueworks {

void buildAchievementScreen(engine::Transform* canvas) {
    const TitledScreenParts parts = TitledScreen::build(canvas, "Achievements", "Finish pictures to earn boosters");
    TitledScreen::emptyState(parts, 0xE838, "Your achievements appear here");
}

}  // namespace hueworks
