#pragma once
// A label with the running app version ("Version 1.25"), placed at 0.12 of the screen height.
#include "engine/core/Behaviour.h"

namespace hueworks {

class ShowAppVersion : public engine::Behaviour {
protected:
    void start() override;
};

}  // namespace hueworks
