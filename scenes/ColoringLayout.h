#pragma once
// Where the coloring scene's widgets go, in design units, for the window's shape: portrait keeps the
// phone arrangement (bars along the top and bottom, the board between); landscape puts the board on the
// left and a side column with the buttons, progress, palette grid and tools on the right. Both leave
// the bottom banner's strip alone while banners may show (the board has it otherwise) and size the
// board's free rectangle ("BoardArea", "EndBoardArea").
namespace engine {
class Canvas;
}

namespace hueworks {

class BoardFrame;

// The bottom banner's strip in design units: its height while banners may show in this run, else 0.
float bannerStripHeight();
// Call once the scene's widgets exist (after buildColoringTools); re-applied on every size change.
void layoutColoringScreens(engine::Canvas* playing, engine::Canvas* end, BoardFrame& frame);

}  // namespace hueworks
