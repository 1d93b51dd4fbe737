#include "scenes/AchievementRows.h"

namespace hueworks {

const std::vector<AchievementRowConfig>& achievementRows() {
    using A = Achievements;
    // Rewards alternate bombs and paint buckets; a level pays its number of boosters.
    static const std::vector<AchievementRowConfig> rows = {
        {"Pixel Fan", 8, 500, A::boom, "Paint cells", 0xE3AE},
        {"Color Master", 8, 5, A::paint, "Finish pictures", 0xE40A},
        {"Alphabet Master", 6, 3, A::boom, "Finish Alphabet pictures", 0xE053},  // letters A to Z
        {"VuvaRuv Master", 6, 3, A::paint, "Finish Vuvaruv pictures", 0xE7FD},
        {"Animal Master", 6, 3, A::boom, "Finish Animal pictures", 0xE91D},
        {"Flower Master", 6, 3, A::paint, "Finish Flower pictures", 0xE545},
        {"Xmas Master", 6, 3, A::boom, "Finish Xmas pictures", 0xE8F6},
        {"Valentine Master", 6, 3, A::paint, "Finish Valentine pictures", 0xE87D},
        {"Dinosaur Master", 6, 3, A::boom, "Finish Dinosaur pictures", 0xE80B},
    };
    return rows;
}

}  // namespace hueworks
