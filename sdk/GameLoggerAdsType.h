#pragma once
// The ad format of LogAds; sent as its name with the first character upper-cased.
#include <cstdint>

namespace Tamber {

enum class GameLoggerAdsType : std::int32_t {
    INTERSTITIAL = 0,
    REWARDED = 1,
    REWARDED_INTER = 2,
    OPEN_ADS = 3
};

const char* toText(GameLoggerAdsType value);

}  // namespace Tamber
