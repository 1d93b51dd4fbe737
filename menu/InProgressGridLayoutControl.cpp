/*
 * Sets cell size and spacing once, on start, on the grid layout of its own object; without such a
 * layout it only logs a warning.
 */
#include "menu/InProgressGridLayoutControl.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Screen.h"
#include "engine/ui/GridLayoutGroup.h"

namespace hueworks {

void InProgressGridLayoutControl::start() {
    auto* grid = getComponent<engine::GridLayoutGroup>();
    if (!grid) {
        engine::Log::warning("InProgressGridLayoutControl {}: no grid layout on its object", name());
        return;
    }
    // The division is done in whole pixels before the conversion: a width of 1081 gives 1021 / 2 =
    // 510. Two such cells and the spacing take 1035, leaving the rest as margin.
    const float cell = static_cast<float>((engine::Screen::width() - 60) / 2);
    grid->setCellSize({cell, cell});
    grid->setSpacing({kSpacing, kSpacing});
}

}  // namespace hueworks
