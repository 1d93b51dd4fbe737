/*
 * Supplies the calendar day and the clock, and converts days to ISO text and back. The device's
 * time is read in one place; now() may replace its date with the day set through fix, and date()
 * is now() cut down to the day. The fixed day lives in the engine's Today module, so without an
 * engine the device's own date holds.
 */
#include "game/daily/Today.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

#include "engine/core/Engine.h"

namespace hueworks {

using namespace std::chrono;

namespace {

// The device's local calendar day and time, as the C library's time zone rules give them.
local_time<seconds> deviceNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // std::tm counts years from 1900 and months from 0, so tm_year 126 with tm_mon 0 is January
    // 2026.
    const local_days day{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                         std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
    return day + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

constexpr std::array<const char*, 12> kMonthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

bool digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

// Does no checks of its own: parse runs digits first and passes at most four characters, so n
// stays within 9999.
int number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

}  // namespace

void Today::fix(std::optional<Day> day) {
    engine::Engine::current().get<Today>().fixed_ = day;
}

Today::Day Today::date() {
    return floor<days>(now());
}

local_time<seconds> Today::now() {
    const local_time<seconds> device = deviceNow();
    engine::Engine* engine = engine::Engine::currentOrNull();
    const Today* today = engine ? engine->find<Today>() : nullptr;
    if (!today || !today->fixed_) return device;
    // Only the date is replaced, and the time of day runs on: a device at 14:30 on 5 March with 1
    // January fixed gives 14:30 on 1 January.
    return *today->fixed_ + (device - floor<days>(device));
}

std::optional<Today::Day> Today::parse(std::string_view iso) {
    if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
    const std::string_view y = iso.substr(0, 4), m = iso.substr(5, 2), d = iso.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d)) return std::nullopt;
    const year_month_day ymd{year{number(y)}, month{static_cast<unsigned>(number(m))},
                             day{static_cast<unsigned>(number(d))}};
    // Catches what the digit checks let through, such as 2026-02-30, before the conversion to a
    // day count would turn it into another date.
    if (!ymd.ok()) return std::nullopt;
    return local_days{ymd};
}

const char* Today::monthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : "";
}

std::string Today::format(Day day) {
    const year_month_day ymd{day};
    // The zero padding gives parse the ten characters it demands: 5 March 2026 becomes 2026-03-05.
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()));
}

}  // namespace hueworks
