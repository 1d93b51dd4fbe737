#pragma once
// A label with the running app version ("Version 1.25"), placed a little over its screen's bottom
// edge (over the tab bar on the home screen: 0.12 of the phone design's height over the window's).
#include "engine/core/Behaviour.h"

namespace hueworks {

class ShowAppVersion : public engine::Behaviour {
public:
    static constexpr float kBottom = 0.12f * 1920 - 1920 / 10;  // design units over its parent's bottom

protected:
    void start() override;
};

}  // namespace hueworks
