/*
 * Turns the lines of the finished-days file into sorted dates and back, with read and write
 * handling the file around parse and format. DailyRecord searches the result by halves, so it
 * depends on the order parse leaves.
 */
#include "game/daily/FinishedDays.h"

#include <algorithm>

#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "game/daily/Today.h"
#include "game/storage/FileLimits.h"

namespace hueworks {

using std::chrono::local_days;

std::vector<local_days> FinishedDays::parse(const std::vector<std::string>& lines, int* rejected) {
    std::vector<local_days> days;
    int bad = 0;
    for (const std::string& line : lines) {
        if (auto day = Today::parse(line)) {
            days.push_back(*day);
        } else {
            // An empty line counts as rejected too, since Today::parse wants exactly ten
            // characters.
            ++bad;
        }
    }
    std::sort(days.begin(), days.end());
    // Removes only neighbouring equals, hence the sort first: the 16th, 15th and 16th become the
    // 15th and 16th.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (rejected) *rejected = bad;
    return days;
}

std::vector<std::string> FinishedDays::format(const std::vector<local_days>& days) {
    std::vector<std::string> lines;
    lines.reserve(days.size());
    for (local_days day : days) lines.push_back(Today::format(day));
    return lines;
}

std::vector<local_days> FinishedDays::read(const std::string& path) {
    if (!engine::FileSystem::isFile(path)) return {};
    auto lines = engine::FileSystem::readAllLines(path, FileLimits::kDayList);
    // A file that gives no lines back ends like a missing one, with no finished days.
    if (!lines) return {};
    int rejected = 0;
    auto days = parse(*lines, &rejected);
    if (rejected > 0)
        engine::Log::warning("{}: {} lines are not dates and count as no finished day", path, rejected);
    return days;
}

bool FinishedDays::write(const std::string& path, const std::vector<local_days>& days) {
    if (engine::FileSystem::writeAllLines(path, format(days))) return true;
    engine::Log::error("Finished days {} could not be written", path);
    return false;
}

}  // namespace hueworks
