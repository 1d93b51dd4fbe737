#pragma once
// The coloring scene "GameScene" (build index 2): the grid, the palette bar, the progress bar, the
// veil, the pan area, the restore protector, the hint hand and the (hidden) end screen.
#include "game/storage/SceneNumbers.h"

namespace engine {
class Scene;
}

namespace hueworks {

void buildGameScene(engine::Scene& scene);

}  // namespace hueworks
