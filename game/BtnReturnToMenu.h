#pragma once
// The end screen's return button: ads back on, banner hidden, an interstitial request, then "GameMenu".
#include "engine/core/Behaviour.h"

namespace hueworks {

class BtnReturnToMenu : public engine::Behaviour {
public:
    void OnBtnClick();
};

}  // namespace hueworks
