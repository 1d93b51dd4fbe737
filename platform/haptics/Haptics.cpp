/*
 * Starts with the logging device and ignores a null replacement, because device() dereferences the
 * pointer unchecked.
 */
#include "platform/haptics/Haptics.h"

#include "platform/haptics/LoggingHaptics.h"

namespace platform {

Haptics::Haptics() : device_(std::make_unique<LoggingHaptics>()) {}

void Haptics::setDevice(std::unique_ptr<IHaptics> device) {
    if (device) device_ = std::move(device);
}

}  // namespace platform
