#pragma once
// How the board looks, in one place so the cells, the veil, the grid lines and the tests agree: the
// veil is a greyscale preview of the picture drawn between the unpainted and the painted cells; the
// numbers draw above it in a colour that keeps 4.5:1 against every unpainted or selected cell under any
// veil opacity the board uses; numbers and grid lines fade in as the cells grow on screen.
#include <cstdint>
#include <memory>

#include "engine/math/Color32.h"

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

    // The cells' fills (their tints on a white square) and the numbers' colours on them.
    static constexpr engine::Color32 kUnpainted{255, 255, 255, 255};
    static constexpr engine::Color32 kSelected{96, 96, 96, 255};
    static constexpr engine::Color32 kNumberInk{40, 40, 48, 255};
    static constexpr engine::Color32 kNumberOnSelected{255, 255, 255, 255};

    // The veil's opacity stays within these: the preview shows at every zoom and never hides the cells.
    static constexpr float kVeilMinAlpha = 0.2f;
    static constexpr float kVeilMaxAlpha = 0.4f;
    // The preview's greys run from black to this for the darkest to the lightest colour: over a white
    // cell at the highest opacity the darkest stays light behind dark numbers, and over a selected cell
    // the lightest stays dark behind white ones.
    static constexpr int kPreviewLightest = 146;

    // Cells this many pixels across on screen: numbers start to show and are fully drawn; the same
    // for the grid lines between unpainted cells.
    static constexpr float kNumbersFrom = 11, kNumbersFull = 16;
    static constexpr float kGridFrom = 8, kGridFull = 12;
    // A number's line height, of a cell's width.
    static constexpr float kNumberLine = 0.6f;

    // The veil's opacity for the camera size (in phone units: the opening view is twice the veil's
    // width): grows with the size, 0.12 a unit past 1, within the limits above.
    static float veilAlpha(float cameraSizeReverse);
    // The preview's grey for a cell colour (its luma scaled into 0..kPreviewLightest).
    static std::uint8_t previewGrey(engine::Color32 colour);
    // The preview: a texel per cell in the preview's greys (white cells white), 0.1 world units a texel,
    // pivot in the middle. Null for an empty grid.
    static std::shared_ptr<engine::Sprite> previewSprite(const PixelGrid& grid);
    // How much of a fade-in has happened at this cell size (0 below `from`, 1 from `full`).
    static float fadeIn(float cellPixels, float from, float full);
};

}  // namespace hueworks
