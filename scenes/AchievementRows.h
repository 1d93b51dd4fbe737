#pragma once
// The achievement screen's rows: one per achievement key that keeps a record, with its levels,
// progress per level, reward kind and texts. The one place this configuration lives.
#include <vector>

#include "menu/AchievementScreen.h"

namespace hueworks {

const std::vector<AchievementRowConfig>& achievementRows();

}  // namespace hueworks
