#pragma once
// A screen's title bar: at the origin of its parent, a fifth of the design's height high.
#include "engine/core/Behaviour.h"

namespace hueworks {

class Title : public engine::Behaviour {
protected:
    void start() override;
};

}  // namespace hueworks
