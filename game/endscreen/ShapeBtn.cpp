/*
 * Gives the button's own sprite to the first child of each cell object the board lists for
 * painting, then refreshes the grid's GridTexture once if it has one. start() fills in image and
 * picture where they were left empty; a press does nothing until both and the board are set.
 */
#include "game/endscreen/ShapeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/board/BoardModel.h"
#include "game/look/GridTexture.h"

namespace hueworks {

void ShapeBtn::start() {
    if (!image) image = getComponent<engine::Image>();
    // Handed over by the scene builder; looked up by name only when not (the grid makes a search slow).
    if (!picture)
        if (auto* game = engine::GameObject::find("Game"); game && game->transform()->childCount() > 1)
            picture = game->transform()->getChild(1)->gameObject();
}

void ShapeBtn::OnBtnClick() {
    if (!board || !picture || !image) return;
    auto* root = picture->transform();
    for (int index : board->cellsToPaint()) {
        // Cell indices double as child positions under the grid root, so its children must stay in
        // cell order.
        if (index < 0 || index >= root->childCount()) continue;
        auto* cell = root->getChild(index);
        if (cell->childCount() == 0) continue;
        if (auto* square = cell->getChild(0)->gameObject()->getComponent<engine::SpriteRenderer>())
            square->setSprite(image->sprite());
    }
    if (auto* view = root->gameObject()->getComponent<GridTexture>()) view->refreshAll();
}

}  // namespace hueworks
