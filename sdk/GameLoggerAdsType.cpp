/*
 * Maps an ad format to its enumerator name as a static literal nobody frees; a value matching no
 * case yields "Unknown".
 */
#include "sdk/GameLoggerAdsType.h"

namespace Tamber {

const char* toText(GameLoggerAdsType value) {
    switch (value) {
        case GameLoggerAdsType::INTERSTITIAL:
            return "INTERSTITIAL";
        case GameLoggerAdsType::REWARDED:
            return "REWARDED";
        case GameLoggerAdsType::REWARDED_INTER:
            return "REWARDED_INTER";
        case GameLoggerAdsType::OPEN_ADS:
            return "OPEN_ADS";
    }
    return "Unknown";
}

}  // namespace Tamber
