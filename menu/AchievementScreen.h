#pragma once
// The home scene's Achievements screen: one row per configured achievement (title with level,
// progress bar, stars, reward and earn button) and the claim dialog "SpecialDealCanvas".
#include <string>
#include <vector>

#include "achievements/Achievements.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace hueworks {

// One row of the screen. Its object is named `title`; the title without spaces is the achievement key.
struct AchievementRowConfig {
    std::string title;
    int maxLevel = 5;
    int progressCapPerLevel = 1;
    Achievements::SkillReward reward = Achievements::boom;
    std::string description;
    unsigned glyph = 0xE838;  // the row's icon in the icon font
};

// The screen on canvas; its claim dialog under popups (a parent over the whole window; canvas if none).
void buildAchievementScreen(engine::Transform* canvas, const std::vector<AchievementRowConfig>& rows,
                            engine::Transform* popups = nullptr);
// One row under parent (the screen's list), unstarted.
engine::GameObject* buildAchievementRow(engine::Transform* parent, const AchievementRowConfig& row);
// The hidden claim dialog under parent, drawn above the home screens.
engine::GameObject* buildSpecialDealDialog(engine::Transform* parent);

}  // namespace hueworks
