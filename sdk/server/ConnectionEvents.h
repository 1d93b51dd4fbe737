#pragma once
// What a handler registered for the built-in connection events is told.
#include <cstdint>

namespace Tamber {

enum class ConnectionEvents : std::int32_t { Connected = 0, Disconnected = 1, Error = 2 };

}  // namespace Tamber
