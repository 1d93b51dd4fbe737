#pragma once
// The back button of the coloring and tutorial scenes (also the Escape key): saves and leaves the
// coloring scene for "GameMenu" with its interstitial; leaves the tutorial without saving. Escape
// first closes an open help panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace hueworks {

class Player;

class BtnBack : public engine::Behaviour {
public:
    std::string sceneActiveName;
    engine::Ref<Player> player;

    void onClickBackBtn();

protected:
    void start() override;
    void update() override;
};

}  // namespace hueworks
