#pragma once
// Haptics for tests: counts the requests.
#include "platform/haptics/IHaptics.h"

namespace platform {

class FakeHaptics : public IHaptics {
public:
    int vibrations = 0;
    int mediumImpacts = 0;
    void vibrate() override { ++vibrations; }
    void impactMedium() override { ++mediumImpacts; }
};

}  // namespace platform
