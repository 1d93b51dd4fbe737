#pragma once
// Wall-clock time since 1970-01-01 UTC, as the install-time caps measure it.
#include <cstdint>
#include <functional>

namespace Tamber {

class AppUtils {
public:
    static std::int64_t CurrentTimeMiliseconds();
    static std::int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }

    // Tests pin the clock; an empty function restores the system clock.
    static void setClockForTests(std::function<std::int64_t()> millisecondsSinceEpoch);
};

}  // namespace Tamber
