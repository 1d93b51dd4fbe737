#pragma once
// On a canvas: makes its scaler's reference resolution the screen's own size, so one layout unit is
// one screen pixel whatever the phone.
#include "engine/core/Behaviour.h"

namespace hueworks {

class SafeArea : public engine::Behaviour {
public:
    void apply();

protected:
    void awake() override { apply(); }
    void start() override { apply(); }
};

}  // namespace hueworks
