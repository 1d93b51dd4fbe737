/*
 * Maps an ad outcome to its enumerator name; a number cast from outside the enum yields "Unknown".
 */
#include "sdk/GameLoggerAdsState.h"

namespace Tamber {

const char* toText(GameLoggerAdsState value) {
    switch (value) {
        case GameLoggerAdsState::SHOW:
            return "SHOW";
        case GameLoggerAdsState::COMPLETE:
            return "COMPLETE";
        case GameLoggerAdsState::FAIL:
            return "FAIL";
    }
    return "Unknown";
}

}  // namespace Tamber
