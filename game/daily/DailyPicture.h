#pragma once
// The library's picture of the day. The pool is every shipped picture of the tab categories (the
// category list but its last entry); a picture listed in the optional "pictures/DailySince" asset
// ("Category/Name YYYY-MM-DD" a line) joins the draw on that day, every other one on the first day.
// The schedule is kept by the engine and made again when the category list or the assets change.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "game/daily/DailySchedule.h"
#include "game/daily/Today.h"

namespace hueworks {

class DailyPicture : public engine::EngineModule {
public:
    struct Picture {
        std::string category, name;
    };

    static std::optional<Picture> of(Today::Day day);
    // A day the calendar offers its picture on: from the schedule's first day to today.
    static bool offered(Today::Day day);
    // Opens an offered day's picture as a click on its day does: a locked one opens for free and is
    // recorded as unlocked, as a rewarded unlock is. False (logged) for a day with no picture.
    static bool open(Today::Day day);

    // The pool as the shipped assets and the category list give it now.
    static std::vector<DailyCandidate> shippedPool();
    // "Category/Name YYYY-MM-DD" lines; bad lines are left out (and logged).
    static std::vector<DailyCandidate> parseSince(const std::string& text);

private:
    DailySchedule& schedule();

    std::string poolKey_;
    std::optional<DailySchedule> schedule_;
};

}  // namespace hueworks
