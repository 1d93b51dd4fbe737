/*
 * Supplies the text LogPlay appends under "state"; a value outside the three enumerators comes
 * back as "Unknown".
 */
#include "sdk/GameLoggerLevelPlayState.h"

namespace Tamber {

const char* toText(GameLoggerLevelPlayState value) {
    switch (value) {
        case GameLoggerLevelPlayState::PLAY:
            return "PLAY";
        case GameLoggerLevelPlayState::WIN:
            return "WIN";
        case GameLoggerLevelPlayState::LOSE:
            return "LOSE";
    }
    return "Unknown";
}

}  // namespace Tamber
