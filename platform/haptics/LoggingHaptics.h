#pragma once
// The desktop's haptics: a desktop has no motor, so each request is a log line.
#include "platform/haptics/IHaptics.h"

namespace platform {

class LoggingHaptics : public IHaptics {
public:
    void vibrate() override;
    void impactMedium() override;
};

}  // namespace platform
