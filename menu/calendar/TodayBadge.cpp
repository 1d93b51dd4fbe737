/*
 * Sets the badge at start, then compares the date once a second and refreshes when it changes; a
 * picture finished the same day needs a refresh call of its own.
 */
#include "menu/calendar/TodayBadge.h"

#include "engine/core/GameObject.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/DailyRecord.h"

namespace hueworks {

void TodayBadge::start() {
    refresh();
    invokeRepeating(1, 1, [this] {
        if (Today::date() != day_) refresh();
    });
}

void TodayBadge::refresh() {
    day_ = Today::date();
    // A day without a picture leaves the badge hidden.
    const bool unfinished = DailyPicture::of(day_) && !DailyRecord::load(day_).finished(day_);
    if (badge) badge->setActive(unfinished);
}

}  // namespace hueworks
