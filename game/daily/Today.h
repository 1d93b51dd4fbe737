#pragma once
// The run's local date: the device's calendar day, or the one the run was given (--date), so the
// calendar, the daily picture and the streak of one run all read the same "today". Kept by the engine.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EngineModule.h"

namespace hueworks {

class Today : public engine::EngineModule {
public:
    using Day = std::chrono::local_days;

    // Every later date() of this engine's run is `day`; none follows the device's clock again.
    static void fix(std::optional<Day> day);
    static Day date();
    // date() at the device's time of day.
    static std::chrono::local_time<std::chrono::seconds> now();

    // "2027-01-15" and back: four-digit year, two-digit month and day, a date that exists.
    static std::optional<Day> parse(std::string_view iso);
    static std::string format(Day day);
    // "January" for 1 to "December" for 12 (the calendar's "en-US" names); "" for anything else.
    static const char* monthName(int month);

private:
    std::optional<Day> fixed_;
};

}  // namespace hueworks
