/*
 * Writes one info line to the log per haptics request and has no other effect.
 */
#include "platform/haptics/LoggingHaptics.h"

#include "engine/log/Log.h"

namespace platform {

void LoggingHaptics::vibrate() {
    engine::Log::info("haptics: vibrate");
}
void LoggingHaptics::impactMedium() {
    engine::Log::info("haptics: medium impact");
}

}  // namespace platform
