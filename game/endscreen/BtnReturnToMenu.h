#pragma once
// The end screen's return button: "GameMenu" again, after the end screen has told what was chosen.
#include "engine/core/Behaviour.h"

namespace hueworks {

class BtnReturnToMenu : public engine::Behaviour {
public:
    void OnBtnClick();
};

}  // namespace hueworks
