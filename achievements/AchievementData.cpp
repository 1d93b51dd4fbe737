/*
 * Finds or creates one row's record file and loads it into listData. start() runs loadData(),
 * which builds the path from the user folder and the row object's name, reads the record and
 * finally calls the row's InitData(). Renaming the row object therefore points it at another
 * record.
 */
#include "achievements/AchievementData.h"

#include <algorithm>

#include "achievements/AchievementRecord.h"
#include "achievements/Achievements.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/storage/GameManager.h"

namespace hueworks {

std::string AchievementData::withoutSpaces(const std::string& s) {
    std::string out = s;
    std::erase(out, ' ');
    return out;
}

std::string AchievementData::key() const {
    return withoutSpaces(gameObject()->name());
}

std::string AchievementData::recordPath() const {
    const std::string user = GameManager::instance ? GameManager::instance->pathStorageFolderUserLocal : "";
    return user + "/Achievement/" + key();
}

void AchievementData::loadData() {
    loaded_ = false;
    listData.clear();
    GameManager* gm = GameManager::instance.get();
    if (!gm) {
        engine::Log::error("AchievementData {}: no GameManager; the row stays unavailable", name());
    } else {
        const std::string path = recordPath();
        // Noted before the file is created, so a record made just now does not reset
        // isUpdatedAchievement.
        const bool existed = engine::FileSystem::exists(path);
        if (!existed) {
            engine::FileSystem::createDirectory(gm->pathStorageFolderUserLocal + "/Achievement");
            const int maxLevel = achievements ? achievements->maxLevel : 0;
            // Raising a negative level to 0 keeps the counter line; initial() would otherwise
            // return nothing and the file would read as Corrupt.
            AchievementRecord::write(path, AchievementRecord::initial(std::max(maxLevel, 0)));
        }
        AchievementRecord::Loaded record = AchievementRecord::read(path);
        if (record.status == AchievementRecord::Status::Ok) {
            listData = std::move(record.values);
            loaded_ = true;
            if (existed && gm->isUpdatedAchievement) gm->isUpdatedAchievement = false;
        } else {
            // Left as it is on disk: a damaged record is not replaced by a fresh one.
            engine::Log::error("AchievementData {}: record {} is unreadable; the row stays unavailable",
                               name(), path);
        }
    }
    // Called after failures too, so that the row can show itself as unavailable.
    if (achievements) achievements->InitData();
}

}  // namespace hueworks
