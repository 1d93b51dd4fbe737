#pragma once
// The My Work screen's rectangle on start: the whole screen area above the tab bar (0.9 of the phone
// design's height there), its top at the screen's top.
#include "engine/core/Behaviour.h"

namespace hueworks {

class MyWorkUI : public engine::Behaviour {
protected:
    void start() override;
};

}  // namespace hueworks
