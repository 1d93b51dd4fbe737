/*
 * Brings the file of finished days up to date and answers from the result. Loading takes the
 * recorded days, then looks up the picture of each other day up to today and adds the day if its
 * category's finished list holds that picture. After that, finished and streak read only the
 * sorted days in memory.
 */
#include "game/daily/DailyRecord.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/FinishedDays.h"
#include "game/storage/FileLimits.h"
#include "game/storage/GameManager.h"

namespace hueworks {

using std::chrono::days;

namespace {

// The finished lists of the categories asked for, each read once.
class FinishedLists {
public:
    explicit FinishedLists(std::string progressFolder) : progress_(std::move(progressFolder)) {}

    bool holds(const DailyPicture::Picture& picture) {
        auto it = lists_.find(picture.category);
        // A category without a readable list is kept as an empty set, so its file is not tried
        // again for every day.
        if (it == lists_.end()) it = lists_.emplace(picture.category, read(picture.category)).first;
        return it->second.count(picture.name) > 0;
    }

private:
    std::set<std::string> read(const std::string& category) const {
        const std::string path = progress_ + "/" + category + "/DoneData/PictureDoneData";
        auto lines = engine::FileSystem::isFile(path)
                         ? engine::FileSystem::readAllLines(path, FileLimits::kPictureList)
                         : std::nullopt;
        return lines ? std::set<std::string>(lines->begin(), lines->end()) : std::set<std::string>{};
    }

    std::string progress_;
    std::map<std::string, std::set<std::string>> lists_;
};

}  // namespace

DailyRecord DailyRecord::load(Today::Day today) {
    DailyRecord record;
    record.today_ = today;
    GameManager* manager = GameManager::instance.get();
    if (!manager) {
        engine::Log::warning("Finished days: no GameManager, so no user folder to read");
        return record;
    }
    const std::string path = manager->pathStorageFolderUserLocal + "/" + FinishedDays::kFileName;
    record.days_ = FinishedDays::read(path);
    FinishedLists lists(manager->pathStorageFolderPictureProgress);
    std::vector<Today::Day> found;
    // No day past the schedule's last has a picture (a clock set centuries ahead reads no further).
    const Today::Day last = std::min(today, DailySchedule::kFirstDay + days{DailySchedule::kMaxDays - 1});
    for (Today::Day day = DailySchedule::kFirstDay; day <= last; day += days{1}) {
        // The search needs days_ sorted, which is why new days gather in found and join only after
        // the loop. Skipping recorded days also means that found can add no duplicates.
        if (std::binary_search(record.days_.begin(), record.days_.end(), day)) continue;
        if (auto picture = DailyPicture::of(day); picture && lists.holds(*picture)) found.push_back(day);
    }
    // With nothing new the file is left as it is, including any bad lines in it.
    if (found.empty()) return record;
    record.days_.insert(record.days_.end(), found.begin(), found.end());
    std::sort(record.days_.begin(), record.days_.end());
    if (engine::FileSystem::isDirectory(manager->pathStorageFolderUserLocal))
        FinishedDays::write(path, record.days_);
    return record;
}

bool DailyRecord::finished(Today::Day day) const {
    // The file may hold days after today_, for instance once the clock has been set back; they do
    // not count.
    return day <= today_ && std::binary_search(days_.begin(), days_.end(), day);
}

int DailyRecord::streak() const {
    // An unfinished today does not break the streak: with today the 10th open, the 9th and 8th
    // finished and the 7th not, the count is 2.
    Today::Day day = finished(today_) ? today_ : today_ - days{1};
    int count = 0;
    for (; finished(day); day -= days{1}) ++count;
    return count;
}

}  // namespace hueworks
