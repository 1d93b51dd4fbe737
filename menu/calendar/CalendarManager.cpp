/*
 * Drives the calendar from targetDateTime, the date whose month is on view. Opening the screen and
 * changing month both go through refreshTarget() to Refresh(), which sets the title, rebuilds the
 * grid and then has showDays() fill in pictures, ticks and the streak. A tap comes back as the
 * label text and is turned into a date of the month on view.
 */
#include "menu/calendar/CalendarManager.h"

#include "engine/core/GameObject.h"
#include "engine/io/NumberText.h"
#include "game/daily/DailyPicture.h"
#include "game/daily/DailyRecord.h"
#include "game/daily/DayPicture.h"
#include "game/daily/Today.h"
#include "menu/calendar/BodyManager.h"
#include "menu/calendar/CalendarDay.h"
#include "menu/calendar/HeaderManager.h"
#include "menu/calendar/TailManager.h"

namespace hueworks {

namespace {

using namespace std::chrono;

year_month_day dateOf(CalendarManager::DateTime when) {
    return year_month_day{floor<days>(when)};
}

}  // namespace

CalendarManager::DateTime CalendarManager::localNow() {
    return Today::now();
}

CalendarManager::DateTime CalendarManager::addMonths(DateTime when, int months) {
    const local_days day = floor<days>(when);
    const auto timeOfDay = when - day;
    year_month_day moved = dateOf(when) + std::chrono::months{months};
    // 31 January plus one month is 31 February, which is not a date, so the last day of that month
    // is taken. The shorter day is then kept: the next step gives 28 or 29 March, not 31.
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    return local_days{moved} + timeOfDay;
}

std::string CalendarManager::monthTitle(int year, int month) {
    return std::to_string(year) + " " + Today::monthName(month);
}

void CalendarManager::start() {
    targetDateTime = localNow();
    cultureInfo = "en-US";
    started_ = true;
    refreshTarget();
}

void CalendarManager::onEnable() {
    // The first enabling comes before start(), when no target date is set yet, so it is skipped.
    // Later ones rebuild the month and pick up progress made meanwhile.
    if (started_) refreshTarget();
}

std::string CalendarManager::streakLine(int streak) {
    if (streak <= 0) return "Finish a day's picture to start a streak";
    return "Streak: " + std::to_string(streak) + (streak == 1 ? " day" : " days in a row");
}

void CalendarManager::refreshTarget() {
    const year_month_day ymd = dateOf(targetDateTime);
    Refresh(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())));
}

void CalendarManager::Refresh(int year, int month) {
    if (headerManager) headerManager->SetTitle(monthTitle(year, month));
    if (bodyManager)
        bodyManager->Initialize(year, month, [self = engine::Ref<CalendarManager>(this)](auto param) {
            if (self) self->OnButtonClicked(param);
        });
    // Must follow Initialize(), which replaces the cells that this fills.
    showDays(year, month);
}

void CalendarManager::showDays(int year, int month) {
    const Today::Day today = Today::date();
    const DailyRecord record = DailyRecord::load(today);
    if (tailManager) tailManager->SetLegend(streakLine(record.streak()));
    if (!bodyManager) return;
    const std::vector<int> values = BodyManager::cellValues(year, month);
    // The cells and values run in parallel, and the shorter list ends the loop.
    for (std::size_t i = 0; i < bodyManager->cells.size() && i < values.size(); ++i) {
        engine::GameObject* cell = bodyManager->cells[i].get();
        auto* look = cell ? cell->getComponent<CalendarDay>() : nullptr;
        if (!look || values[i] == 0) continue;
        cell->setName("Day" + std::to_string(values[i]));
        const Today::Day day{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                             std::chrono::day{static_cast<unsigned>(values[i])}};
        CalendarDay::Look shown;
        shown.today = day == today;
        // The day must be offered and its picture must load; otherwise the number stands alone,
        // and finished stays false whatever the record holds.
        if (DailyPicture::offered(day))
            if (auto picture = DayPicture::load(day)) {
                shown.image = picture->image;
                shown.finished = record.finished(day);
            }
        look->show(shown);
    }
}

void CalendarManager::OnGoToPreviousOrNextMonthButtonClicked(const std::string& param) {
    // Any text other than "Prev" moves forward.
    targetDateTime = addMonths(targetDateTime, param == "Prev" ? -1 : 1);
    refreshTarget();
}

void CalendarManager::OnButtonClicked(const std::pair<std::string, std::string>& param) {
    const year_month_day shown = dateOf(targetDateTime);
    int number = 0;
    // Unusable text becomes day 0, which fails ok() below, as does 31 in a 30-day month. ok() is
    // tested first, so only real dates are converted.
    if (!engine::parseNumber(param.first, number) || number < 1 || number > 31) number = 0;
    const year_month_day tapped{shown.year(), shown.month(), std::chrono::day{static_cast<unsigned>(number)}};
    // A day with a picture opens it; the scene changes on a later frame.
    if (tapped.ok() && DailyPicture::offered(local_days{tapped}) && DailyPicture::open(local_days{tapped}))
        return;
    // Also reached when open() returns false. This text replaces the streak until the next
    // refresh.
    if (tailManager) tailManager->SetLegend("No challenge in " + param.first);
}

}  // namespace hueworks
