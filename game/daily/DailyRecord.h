#pragma once
// Which days of the calendar are finished, and the streak. A day is finished once its picture has been
// finished, on that day or any other (its category's finished list holds it), and stays finished: each
// load writes the days it finds into the finished-days file, so restarting or deleting the picture later
// keeps the day's tick.
#include <vector>

#include "game/daily/Today.h"

namespace hueworks {

class DailyRecord {
public:
    // The record up to today, the user folder's file brought up to date. Empty without a GameManager.
    static DailyRecord load(Today::Day today);

    bool finished(Today::Day day) const;
    // Days in a row finished up to today: from today back when today is finished, else from yesterday.
    int streak() const;
    Today::Day today() const { return today_; }

private:
    Today::Day today_{};
    std::vector<Today::Day> days_;  // sorted
};

}  // namespace hueworks
