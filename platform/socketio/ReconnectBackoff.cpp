/*
 * Works out the wait before each reconnection attempt from a running count.
 */
#include "platform/socketio/ReconnectBackoff.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::chrono::milliseconds ReconnectBackoff::next(double random01) {
    const int exponent = std::min(attempts_, 30);  // keeps 2^k finite; the cap applies long before
    ++attempts_;
    double ms = static_cast<double>(settings_.min.count()) * std::pow(2.0, exponent);
    if (settings_.randomization > 0) {
        const double deviation = std::floor(random01 * settings_.randomization * ms);
        // The draw's first decimal picks the sign: on 1000 ms at randomization 0.5, 0.25 gives
        // 1000 - 125 = 875 and 0.75 gives 1000 + 375 = 1375.
        ms = (static_cast<long long>(std::floor(random01 * 10)) & 1) == 0 ? ms - deviation : ms + deviation;
    }
    ms = std::min(ms, static_cast<double>(settings_.max.count()));
    return std::chrono::milliseconds(static_cast<long long>(std::max(ms, 0.0)));
}

}  // namespace platform
