/*
 * Keeps one target date and redraws the month around it. start sets the date to the local time and
 * the arrow handler moves it by a month; both then go through refreshTarget to Refresh, which
 * hands a title to the header and the month to the day grid. Day taps come back through the
 * handler passed to the grid and end as legend text.
 */
#include "menu/CalendarManager.h"

#include <array>
#include <ctime>

#include "menu/BodyManager.h"
#include "menu/HeaderManager.h"
#include "menu/TailManager.h"

namespace hueworks {

namespace {

using namespace std::chrono;

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// A calendar date can only be made from whole days, so the time of day is floored off first; floor
// also rounds down for times before 1970.
year_month_day dateOf(CalendarManager::DateTime when) {
    return year_month_day{floor<days>(when)};
}

}  // namespace

CalendarManager::DateTime CalendarManager::localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // std::tm counts years from 1900 and months from 0, while chrono takes the real year and
    // months 1 to 12.
    const local_days day{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                         std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

CalendarManager::DateTime CalendarManager::addMonths(DateTime when, int months) {
    const local_days day = floor<days>(when);
    const auto timeOfDay = when - day;
    // Adding months keeps the day number even when that date does not exist, and ok() then tells.
    // 31 January 2024 plus one month is 31 February, which becomes 29 February; going back from
    // there gives 29 January, not the 31st.
    year_month_day moved = dateOf(when) + std::chrono::months{months};
    if (!moved.ok()) moved = moved.year() / moved.month() / last;
    return local_days{moved} + timeOfDay;
}

std::string CalendarManager::monthTitle(int year, int month) {
    // A month out of range gets an empty name instead of reading past the table; the title is then
    // the year and a blank.
    const char* name = month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "";
    return std::to_string(year) + " " + name;
}

void CalendarManager::start() {
    targetDateTime = localNow();
    cultureInfo = "en-US";
    refreshTarget();
}

void CalendarManager::refreshTarget() {
    const year_month_day ymd = dateOf(targetDateTime);
    Refresh(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())));
}

void CalendarManager::Refresh(int year, int month) {
    if (headerManager) headerManager->SetTitle(monthTitle(year, month));
    // The grid's buttons keep this handler, so it holds a Ref that is tested at each tap instead
    // of a bare pointer to this object.
    if (bodyManager)
        bodyManager->Initialize(year, month, [self = engine::Ref<CalendarManager>(this)](auto param) {
            if (self) self->OnButtonClicked(param);
        });
}

void CalendarManager::OnGoToPreviousOrNextMonthButtonClicked(const std::string& param) {
    targetDateTime = addMonths(targetDateTime, param == "Prev" ? -1 : 1);
    refreshTarget();
}

void CalendarManager::OnButtonClicked(const std::pair<std::string, std::string>& param) {
    if (tailManager) tailManager->SetLegend("No challenge in " + param.first);
}

}  // namespace hueworks
