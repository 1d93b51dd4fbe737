#pragma once
// How the board is laid out in depth and drawn, in one place so the cells, the veil, the grid lines and
// the tests agree: the veil is a greyscale preview of the picture drawn between the unpainted and the
// painted cells; the numbers draw above it in a colour that keeps 4.5:1 against every unpainted or
// selected cell under any veil opacity the board uses (the colours are the theme's BoardColours);
// numbers and grid lines fade in as the cells grow on screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "game/storage/DisplaySettings.h"
#include "game/theme/Theme.h"

namespace engine {
class Sprite;
}

namespace hueworks {

struct PixelGrid;

struct BoardLook {
    // Drawing orders: unpainted squares 9, the veil and then the grid lines 10, numbers 11, painted
    // squares 12 (the cells' own), marks on cells (hover, hint, a wrong tap) 13.
    static constexpr int kVeilOrder = 10;
    static constexpr int kGridOrder = 10;
    static constexpr int kNumberOrder = 11;
    static constexpr int kMarkOrder = 13;

    // The veil's opacity stays within these: the preview shows at every zoom and never hides the cells.
    static constexpr float kVeilMinAlpha = 0.2f;
    static constexpr float kVeilMaxAlpha = 0.4f;

    // Cells this many pixels across on screen: numbers start to show and are fully drawn; the same
    // for the grid lines between unpainted cells.
    static constexpr float kNumbersFrom = 11, kNumbersFull = 16;
    static constexpr float kGridFrom = 8, kGridFull = 12;
    // A number's line height, of a cell's width, at the normal size.
    static constexpr float kNumberLine = 0.6f;
    static float numberLine(NumberSize size);

    // The veil's opacity for the camera size (in phone units: the opening view is twice the veil's
    // width): grows with the size, 0.12 a unit past 1, within the limits above.
    static float veilAlpha(float cameraSizeReverse);
    // The preview's grey for a cell colour: its luma scaled into the colours' preview range.
    static std::uint8_t previewGrey(engine::Color32 colour, const BoardColours& colours);
    // The preview's texels, a texel per cell in engine pixel order: the preview's greys, white cells
    // white, and nothing over the cells of the selected colour (their own fill shows clean).
    static std::vector<engine::Color32> previewTexels(const PixelGrid& grid, const BoardColours& colours,
                                                      int selectedColorID);
    // The preview as a sprite, 0.1 world units a texel, pivot in the middle. Null for an empty grid.
    static std::shared_ptr<engine::Sprite> previewSprite(const PixelGrid& grid, const BoardColours& colours,
                                                         int selectedColorID);
    // How much of a fade-in has happened at this cell size (0 below `from`, 1 from `full`).
    static float fadeIn(float cellPixels, float from, float full);
};

}  // namespace hueworks
