#pragma once
// The splash screen's small animation: its child images brighten one after another in a loop.
#include "engine/core/Behaviour.h"

namespace hueworks {

class SplashPulse : public engine::Behaviour {
public:
    float period = 1.2f;  // seconds for one sweep over the children

protected:
    void update() override;
};

}  // namespace hueworks
