// The small record files of the user folder: achievement counters and lists, booster counts, finished days.
#include "achievements/AchievementRecord.h"
#include "fuzz/FuzzSupport.h"
#include "game/daily/FinishedDays.h"
#include "game/storage/SkillRemainFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratchFile(data, size, "record");
    (void)hueworks::AchievementRecord::read(path);
    (void)hueworks::AchievementRecord::readList(path);
    (void)hueworks::SkillRemainFile::read(path);
    (void)hueworks::FinishedDays::read(path);
    return 0;
}
