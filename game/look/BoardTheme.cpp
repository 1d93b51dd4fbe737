/*
 * Holds the colour set and number size in force and pushes them to the cells, the preview and the
 * surroundings. Settings are read once at awake, and later ones arrive through apply, which stores
 * them before restyling, because the cells read them back from here. The board's signals drive the
 * preview: a built grid creates it, and a shown selection rewrites its texels.
 */
#include "game/look/BoardTheme.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/board/BoardModel.h"
#include "game/board/Pixel.h"
#include "game/look/BoardGrid.h"
#include "game/look/GridTexture.h"
#include "game/theme/BoardLook.h"

namespace hueworks {

void BoardTheme::awake() {
    const DisplaySettings s = DisplaySettings::current();
    night_ = s.nightMode;
    colours_ = &Theme::of(night_).board;
    numberSize_ = s.numberSize;
    // A board wired by the scene wins; otherwise the one on the same object is used. With neither,
    // the theme still works but never makes a preview.
    if (!board) board = getComponent<BoardModel>();
    if (BoardModel* b = board.get()) {
        listening_.connect(*b, b->gridBuilt, [this] { makePreview(); });
        listening_.connect(*b, b->selectionShown, [this](int colorID) { restylePreview(colorID); });
    }
}

void BoardTheme::onDestroy() {
    listening_.clear();
}

float BoardTheme::cellNumberLine() const {
    return BoardLook::numberLine(numberSize_);
}

void BoardTheme::apply(const DisplaySettings& settings) {
    // Compared before the stored values are overwritten. The pass over all cells is made only when
    // one of them differs, while the preview and the surroundings are redone on each call.
    const bool recolour = settings.nightMode != night_;
    const bool resize = settings.numberSize != numberSize_;
    night_ = settings.nightMode;
    colours_ = &Theme::of(night_).board;
    numberSize_ = settings.numberSize;
    if (recolour || resize) restyleCells(resize);
    if (board) restylePreview(board->selected());
    restyleSurroundings();
}

void BoardTheme::restyleCells(bool resize) {
    const BoardModel* b = board.get();
    const float line = BoardLook::numberLine(numberSize_);
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Pixel* cell = root->getChild(i)->gameObject()->getComponent<Pixel>();
        if (!cell) continue;
        if (resize) cell->setNumberLine(line);
        // A cell gets the selected look only while colouring is on, and only if it is unpainted
        // and of the selected colour.
        const bool selected = b && b->colouring() && !cell->isColored() && cell->colorID == b->selected();
        cell->refreshLook(selected);
    }
    // Comes after the loop, when the cells already have their new look.
    if (auto* view = getComponent<GridTexture>()) view->refreshAll();
}

void BoardTheme::selectionChanged(int selectedColorID) {
    restylePreview(selectedColorID);
}

// The veil shows the picture in greys once the grid exists: its preview covers every cell (the veil
// itself is a cell short each way) and stands in for the plain veil.
void BoardTheme::makePreview() {
    if (!preview || !board) return;
    const PixelGrid& grid = board->grid();
    auto sprite = BoardLook::previewSprite(grid, *colours_, board->selected());
    // Without a sprite the plain veil stays as it is, since its own is removed only further down.
    if (!sprite) return;
    preview->setSprite(std::move(sprite));
    const engine::Rect rect = PixelGrid::boardRect(grid.width, grid.height);
    preview->transform()->setLocalPosition({rect.center().x, rect.center().y, 0});
    if (veil) {
        // The preview takes over the veil's tint and opacity, and the veil then loses its sprite
        // so the two are not drawn on top of each other.
        preview->color = veil->color;
        veil->setSprite(nullptr);
    }
}

void BoardTheme::restylePreview(int selectedColorID) {
    if (!board || !preview) return;
    const std::shared_ptr<engine::Sprite>& sprite = preview->sprite();
    const PixelGrid& grid = board->grid();
    // A selection can be shown while the preview is missing or still belongs to a grid of another
    // size. The texels are made for the current grid, so a 50 by 50 texture must not receive those
    // of a 60 by 40 one.
    if (!sprite || !sprite->texture || sprite->texture->width() != grid.width ||
        sprite->texture->height() != grid.height)
        return;
    // Written into the existing texture, so the sprite and its place stay as makePreview left
    // them.
    sprite->texture->setPixels32(BoardLook::previewTexels(grid, *colours_, selectedColorID));
}

void BoardTheme::restyleSurroundings() {
    // Reads colours_, so apply calls this only after switching it; whatever the scene did not wire
    // is skipped.
    if (camera) camera->backgroundColor = engine::Color::fromBytes(colours_->background);
    if (panArea) panArea->color = engine::Color::fromBytes(colours_->panArea);
    if (gridLines) gridLines->lineColor = colours_->gridLine;
}

void BoardTheme::describe(nlohmann::json& out) const {
    out["night"] = night_;
    out["numberSize"] = DisplaySettings::numberSizeName(numberSize_);
}

}  // namespace hueworks
