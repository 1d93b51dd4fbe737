#pragma once
// The coloring scene's gesture, booster and end-screen objects, added to a built "GameScene": the zoom
// control on "Main Camera", the painter, boosters and finishing particles on "Player", the booster
// buttons, zoom slider, back and help buttons on the playing screen, the help panel, the end screen's
// buttons and shape board, and the free booster offer.
namespace hueworks {

// Call at the end of the scene builder: it finds the scene's objects by name. A second call adds nothing.
void buildColoringTools();

}  // namespace hueworks
