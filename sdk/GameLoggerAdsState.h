#pragma once
// The ad outcome of LogAds; sent as its name with the first character upper-cased.
#include <cstdint>

namespace Tamber {

enum class GameLoggerAdsState : std::int32_t { SHOW = 0, COMPLETE = 1, FAIL = 2 };

const char* toText(GameLoggerAdsState value);

}  // namespace Tamber
