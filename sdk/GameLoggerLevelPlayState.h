#pragma once
// The play result of LogPlay; sent as its name with the first character upper-cased.
#include <cstdint>

namespace Tamber {

enum class GameLoggerLevelPlayState : std::int32_t { PLAY = 0, WIN = 1, LOSE = 2 };

const char* toText(GameLoggerLevelPlayState value);

}  // namespace Tamber
