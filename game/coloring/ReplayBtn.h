#pragma once
// The end screen's replay button: an interstitial request, then the time-lapse again.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class Player;

class ReplayBtn : public engine::Behaviour {
public:
    engine::Ref<Player> player;
    void OnBtnClick();
};

}  // namespace hueworks
