#pragma once
// The guided first picture (build index 3, "TutorialScene"): the coloring scene's objects on the
// shipped picture Tutorial/1_1, plus the guide: its canvas with a "Start" card, instruction texts,
// dim panels and hands, and TutorialPlay wired to the coloring objects it watches.
#include "game/storage/SceneNumbers.h"

namespace engine {
class Scene;
}

namespace hueworks {

class TutorialPlay;

void buildTutorialScene(engine::Scene& scene);
// The guide alone, over coloring objects already built ("Player", "Main Camera", "ColorsBoardMask",
// "bombBtn", "paintBtn" and the player's picture root).
TutorialPlay* buildTutorialGuide();

}  // namespace hueworks
