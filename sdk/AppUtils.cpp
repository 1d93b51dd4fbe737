/*
 * Reads the time through a replaceable clock: while a test function is set it answers every call,
 * otherwise the system clock does.
 */
#include "sdk/AppUtils.h"

#include <chrono>

namespace Tamber {

namespace {
std::function<std::int64_t()>& testClock() {
    static std::function<std::int64_t()> clock;
    return clock;
}
}  // namespace

std::int64_t AppUtils::CurrentTimeMiliseconds() {
    // An empty std::function tests false here.
    if (testClock()) return testClock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void AppUtils::setClockForTests(std::function<std::int64_t()> millisecondsSinceEpoch) {
    testClock() = std::move(millisecondsSinceEpoch);
}

}  // namespace Tamber
