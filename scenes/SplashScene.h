#pragma once
// The splash scene (build index 0, "Splash"): the game's name over a small animation while the
// SDK services start, then the switch to "GameMenu". Also holds the analytics fan-out object.
namespace engine {
class Scene;
}

namespace hueworks {

void buildSplashScene(engine::Scene& scene);
// What the splash shows: its canvas alone, without the services (tests check its layout).
void buildSplashCanvas();

}  // namespace hueworks
