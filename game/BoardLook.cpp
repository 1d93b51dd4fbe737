/*
 * Computes parts of the board's look: the veil's opacity for a zoom value, a grey preview sprite
 * with one texel per cell, and a fade for details that appear as cells grow on screen.
 */
#include "game/BoardLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/PixelGrid.h"

namespace hueworks {

float BoardLook::veilAlpha(float cameraSizeReverse) {
    // Zero up to 1, then 0.12 more per unit, so 3 gives 0.24 before the clamp.
    const float grown = cameraSizeReverse > 1 ? 0.12f * cameraSizeReverse - 0.12f : 0.f;
    return std::clamp(grown, kVeilMinAlpha, kVeilMaxAlpha);
}

std::uint8_t BoardLook::previewGrey(engine::Color32 c) {
    const float luma = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(luma, 0.f, 1.f) * kPreviewLightest));
}

std::shared_ptr<engine::Sprite> BoardLook::previewSprite(const PixelGrid& grid) {
    const int w = grid.width, h = grid.height;
    if (grid.cellCount() == 0) return nullptr;
    std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < grid.cellCount(); ++i) {
        // White cells stay full white; the others get a grey no lighter than kPreviewLightest.
        const std::uint8_t g = grid.isWhiteCell(i) ? 255 : previewGrey(grid.cellColor(i));
        texels[PixelGrid::enginePixelOf(i, w, h)] = {g, g, g, 255};
    }
    auto texture = std::make_shared<engine::Texture2D>(w, h);
    texture->setPixels32(texels);
    texture->filterMode = engine::FilterMode::Point;
    texture->name = "BoardPreview";
    return engine::Sprite::create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                  10);  // ten texels a world unit: a texel per 0.1-unit cell
}

float BoardLook::fadeIn(float cellPixels, float from, float full) {
    // An empty or reversed range becomes a hard step at from, which also avoids dividing by zero.
    // With from 4 and full 8, a cell of 6 pixels gives 0.5.
    if (!(full > from)) return cellPixels >= from ? 1.f : 0.f;
    return std::clamp((cellPixels - from) / (full - from), 0.f, 1.f);
}

}  // namespace hueworks
