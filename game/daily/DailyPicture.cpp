/*
 * Builds the pool of pictures a day may draw from, tells which picture a day has, and opens it.
 * The static calls reach the DailyPicture module held by the engine, whose schedule remembers the
 * days drawn. A picture is found through of(); offered() adds the date limits, and open() checks
 * those before it hands over to PictureOpener.
 */
#include "game/daily/DailyPicture.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/catalogue/CategoryList.h"
#include "game/catalogue/ShippedPictures.h"
#include "game/storage/PictureOpener.h"

namespace hueworks {

namespace {

constexpr const char* kSinceAsset = "pictures/DailySince";

// The list entries that have a tab: every existing one but the last entry's.
std::vector<std::string> tabCategories(const std::string& list) {
    std::vector<std::string> entries = CategoryList::split(list);
    // The last entry is dropped before the filter: the other way round, a list whose last entry
    // does not exist would lose a real tab.
    if (!entries.empty()) entries.pop_back();
    std::erase_if(entries, [](const std::string& entry) { return !CategoryList::exists(entry); });
    return entries;
}

}  // namespace

std::vector<DailyCandidate> DailyPicture::parseSince(const std::string& text) {
    std::vector<DailyCandidate> out;
    int rejected = 0;
    for (const std::string& line : engine::FileSystem::splitLines(text)) {
        if (line.empty()) continue;
        // Both searches take the first match, so a name holding a blank is rejected: "Animals/Red
        // Fox 2026-03-01" leaves "Fox 2026-03-01" to parse as the date.
        const auto slash = line.find('/'), blank = line.find(' ');
        const auto day = blank == std::string::npos ? std::nullopt : Today::parse(line.substr(blank + 1));
        if (slash == std::string::npos || !day || slash > blank) {
            ++rejected;
            continue;
        }
        out.push_back({line.substr(0, slash), line.substr(slash + 1, blank - slash - 1), *day});
    }
    if (rejected > 0)
        engine::Log::warning("{}: {} lines are not \"Category/Name YYYY-MM-DD\"", kSinceAsset, rejected);
    return out;
}

std::vector<DailyCandidate> DailyPicture::shippedPool() {
    std::map<std::pair<std::string, std::string>, Today::Day> since;
    if (auto text = engine::Resources::loadText(kSinceAsset))
        for (const DailyCandidate& c : parseSince(*text)) since[{c.category, c.name}] = c.since;
    std::vector<DailyCandidate> pool;
    for (const std::string& category : tabCategories(CategoryList::current()))
        for (std::string& name : ShippedPictures::names(category)) {
            const auto listed = since.find({category, name});
            const Today::Day joins = listed == since.end() ? DailySchedule::kFirstDay : listed->second;
            pool.push_back({category, std::move(name), joins});
        }
    return pool;
}

DailySchedule& DailyPicture::schedule() {
    // The newline keeps the two parts of the key apart. A changed key replaces the whole schedule,
    // which ends the life of any candidate pointer taken from the old one.
    const std::string key = engine::Resources::root() + "\n" + CategoryList::current();
    if (!schedule_ || key != poolKey_) {
        schedule_.emplace(shippedPool());
        poolKey_ = key;
    }
    return *schedule_;
}

std::optional<DailyPicture::Picture> DailyPicture::of(Today::Day day) {
    const DailyCandidate* drawn = engine::Engine::current().get<DailyPicture>().schedule().pick(day);
    if (!drawn) return std::nullopt;
    // Copies the strings, since drawn points into a pool that a later rebuild destroys.
    return Picture{drawn->category, drawn->name};
}

bool DailyPicture::offered(Today::Day day) {
    return day >= DailySchedule::kFirstDay && day <= Today::date() && of(day).has_value();
}

bool DailyPicture::open(Today::Day day) {
    // The second lookup costs little: offered() has already had this day drawn.
    const auto picture = offered(day) ? of(day) : std::nullopt;
    if (!picture) {
        engine::Log::warning("No picture of the day for {}", Today::format(day));
        return false;
    }
    return PictureOpener::open(picture->category, picture->name, PictureOpener::Lock::UnlockFree);
}

}  // namespace hueworks
