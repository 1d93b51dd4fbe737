/*
 * Sizes the square cells of the grid on its own object once, at start, from the screen width;
 * without a grid it does nothing.
 */
#include "menu/PixelArtsLibBtnControl.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/GridLayoutGroup.h"
#include "menu/LibraryCategoriesControl.h"

namespace hueworks {

void PixelArtsLibBtnControl::start() {
    if (auto* grid = gameObject()->getComponent<engine::GridLayoutGroup>()) {
        const float cell = static_cast<float>(LibraryCategoriesControl::tileSize(engine::Screen::width()));
        grid->setCellSize({cell, cell});
    }
}

}  // namespace hueworks
