#pragma once
// Sizes a My Work grid's cells from the screen width on start: ((W - 60) div 2) square, 15 apart.
#include "engine/core/Behaviour.h"

namespace hueworks {

class InProgressGridLayoutControl : public engine::Behaviour {
public:
    static constexpr float kSpacing = 15;

protected:
    void start() override;
};

}  // namespace hueworks
