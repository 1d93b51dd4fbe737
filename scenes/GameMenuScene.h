#pragma once
// The home scene (build index 1, "GameMenu"): the long-lived managers, the library with its
// category tabs and pages, the Achievements, My Work and Settings screens, the bottom tab bar with
// the achievement badge, the popup canvas and the loading screen.
#include "game/storage/SceneNumbers.h"

namespace engine {
class Scene;
}

namespace hueworks {

void buildGameMenuScene(engine::Scene& scene);

}  // namespace hueworks
