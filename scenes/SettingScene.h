#pragma once
// The separate settings scene (build index 4, "SettingScene"): the same switch panel as the home
// screen's Settings tab, under a title bar whose back button returns to "GameMenu".
#include "game/storage/SceneNumbers.h"

namespace engine {
class Scene;
}

namespace hueworks {

void buildSettingScene(engine::Scene& scene);

}  // namespace hueworks
