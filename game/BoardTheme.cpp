/*
 * Holds the board's colour set and number size and pushes changed display settings into the cells,
 * the preview and the surroundings. awake only stores the current settings; apply stores new ones
 * and then restyles, because the restyling steps read the stored values. Cells must be direct
 * children of the object carrying this component: the lookup goes to a cell's parent, and the
 * restyling walks the root's children.
 */
#include "game/BoardTheme.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/BoardGrid.h"
#include "game/BoardLook.h"
#include "game/GridTexture.h"
#include "game/Importer.h"
#include "game/Pixel.h"
#include "game/Player.h"

namespace hueworks {

BoardTheme* BoardTheme::of(const Pixel& cell) {
    const engine::Transform* parent = cell.transform()->parent();
    return parent ? parent->gameObject()->getComponent<BoardTheme>() : nullptr;
}

const BoardColours& BoardTheme::coloursOf(const Pixel& cell) {
    const BoardTheme* board = of(cell);
    return board ? board->colours() : Theme::day().board;
}

void BoardTheme::awake() {
    const DisplaySettings s = DisplaySettings::current();
    night_ = s.nightMode;
    colours_ = &Theme::of(night_).board;
    numberSize_ = s.numberSize;
}

void BoardTheme::apply(const DisplaySettings& settings) {
    // Compared before the members are overwritten; with neither changed the walk over the cells is
    // skipped, while the preview and surroundings are redone on each call.
    const bool recolour = settings.nightMode != night_;
    const bool resize = settings.numberSize != numberSize_;
    night_ = settings.nightMode;
    colours_ = &Theme::of(night_).board;
    numberSize_ = settings.numberSize;
    if (recolour || resize) restyleCells(resize);
    if (player) restylePreview(player->selectedColorID);
    restyleSurroundings();
}

void BoardTheme::restyleCells(bool resize) {
    const Player* p = player.get();
    const float line = BoardLook::numberLine(numberSize_);
    engine::Transform* root = transform();
    for (int i = 0; i < root->childCount(); ++i) {
        Pixel* cell = root->getChild(i)->gameObject()->getComponent<Pixel>();
        if (!cell) continue;
        if (resize) cell->setNumberLine(line);
        // With colour 3 selected while the player is colouring, an unpainted cell of colour 3 gets
        // the selected look and a painted one does not.
        const bool selected = p && p->colouring() && !cell->isColored && cell->colorID == p->selectedColorID;
        cell->refreshLook(selected);
    }
    if (auto* view = getComponent<GridTexture>()) view->refreshAll();
}

void BoardTheme::selectionChanged(int selectedColorID) {
    restylePreview(selectedColorID);
}

void BoardTheme::restylePreview(int selectedColorID) {
    const Player* p = player.get();
    if (!p || !p->importer || !p->veilPreview) return;
    const std::shared_ptr<engine::Sprite>& sprite = p->veilPreview->sprite();
    const PixelGrid& grid = p->importer->grid();
    // The texels are made for the grid's size, so a preview that is missing or sized differently
    // is left alone. Otherwise the existing texture is rewritten in place and the sprite stays the
    // same.
    if (!sprite || !sprite->texture || sprite->texture->width() != grid.width ||
        sprite->texture->height() != grid.height)
        return;
    sprite->texture->setPixels32(BoardLook::previewTexels(grid, *colours_, selectedColorID));
}

void BoardTheme::restyleSurroundings() {
    const Player* p = player.get();
    if (!p) return;
    if (p->mainCamera) p->mainCamera->backgroundColor = engine::Color::fromBytes(colours_->background);
    if (p->bg_map) p->bg_map->color = engine::Color::fromBytes(colours_->panArea);
    if (p->boardGrid) p->boardGrid->lineColor = colours_->gridLine;
}

void BoardTheme::describe(nlohmann::json& out) const {
    out["night"] = night_;
    out["numberSize"] = DisplaySettings::numberSizeName(numberSize_);
}

}  // namespace hueworks
