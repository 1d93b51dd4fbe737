/*
 * Computes how the board is drawn: the veil's opacity, the size of the numbers, a grey preview of
 * the picture and a fade that follows cell size on screen. The preview runs from grid to texels to
 * texture to sprite. Nothing is kept between calls, so a new selected colour needs a new preview.
 */
#include "game/theme/BoardLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/picture/PixelGrid.h"

namespace hueworks {

// The veil gains 0.12 for each unit above 1, so 3 gives 0.24 before clamping. At 1 or below the
// result is kVeilMinAlpha, not zero.
float BoardLook::veilAlpha(float cameraSizeReverse) {
    const float grown = cameraSizeReverse > 1 ? 0.12f * cameraSizeReverse - 0.12f : 0.f;
    return std::clamp(grown, kVeilMinAlpha, kVeilMaxAlpha);
}

float BoardLook::numberLine(NumberSize size) {
    switch (size) {
        case NumberSize::Small:
            return 0.46f;
        case NumberSize::Large:
            return 0.74f;  // two digits still fit the cell's width
        default:
            return kNumberLine;
    }
}

// Maps brightness onto the theme's grey range: black gives previewDarkest, white previewLightest.
// With ends of 100 and 200, a brightness of 0.5 gives 150.
std::uint8_t BoardLook::previewGrey(engine::Color32 c, const BoardColours& colours) {
    const float luma = std::clamp((0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.f, 0.f, 1.f);
    const float lo = colours.previewDarkest, hi = colours.previewLightest;
    return static_cast<std::uint8_t>(std::lround(lo + luma * (hi - lo)));
}

std::vector<engine::Color32> BoardLook::previewTexels(const PixelGrid& grid, const BoardColours& colours,
                                                      int selectedColorID) {
    const int w = grid.width, h = grid.height;
    std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < grid.cellCount(); ++i) {
        engine::Color32& t = texels[PixelGrid::enginePixelOf(i, w, h)];
        // Cells of the selected colour become fully transparent holes in the preview. White cells
        // are left out even if their colour id is the selected one, and stay opaque white.
        if (grid.colorIds[i] == selectedColorID && !grid.isWhiteCell(i)) {
            t = {0, 0, 0, 0};
            continue;
        }
        const std::uint8_t g = grid.isWhiteCell(i) ? 255 : previewGrey(grid.cellColor(i), colours);
        t = {g, g, g, 255};
    }
    return texels;
}

std::shared_ptr<engine::Sprite> BoardLook::previewSprite(const PixelGrid& grid, const BoardColours& colours,
                                                         int selectedColorID) {
    const int w = grid.width, h = grid.height;
    // An empty grid has nothing to show, so callers must be ready for a null sprite.
    if (grid.cellCount() == 0) return nullptr;
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->setPixels32(previewTexels(grid, colours, selectedColorID));
    texture->filterMode = engine::FilterMode::Point;
    texture->name = "BoardPreview";
    // The pivot is the centre, so the sprite is placed by its middle; a grid 50 cells wide spans 5
    // world units.
    return engine::Sprite::create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  10);  // ten texels a world unit: a texel per 0.1-unit cell
}

float BoardLook::fadeIn(float cellPixels, float from, float full) {
    // Without a real range the fade becomes a hard switch at from, which also avoids dividing by
    // zero. Otherwise it is linear: from 10 to 20, a cell of 15 pixels gives 0.5.
    if (!(full > from)) return cellPixels >= from ? 1.f : 0.f;
    return std::clamp((cellPixels - from) / (full - from), 0.f, 1.f);
}

}  // namespace hueworks
