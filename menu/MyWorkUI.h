#pragma once
// The My Work screen's rectangle on start: 0.9 of the screen height tall, its top at the screen's top.
#include "engine/core/Behaviour.h"

namespace hueworks {

class MyWorkUI : public engine::Behaviour {
protected:
    void start() override;
};

}  // namespace hueworks
