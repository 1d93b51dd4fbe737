#pragma once
// On a root canvas: lays it out in design units, the phone design fitted to the window with one
// scale (see engine/ui, "Layout model"), so the same layout serves every phone and desktop window.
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
