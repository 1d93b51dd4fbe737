/*
 * At start, moves its rect to the origin and sets its height delta to a fifth of the screen; other
 * transforms are left alone.
 */
#include "menu/Title.h"

#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

void Title::start() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    rect->setPosition({0, 0, 0});
    rect->setSizeDelta({0, 0.2f * static_cast<float>(engine::Screen::height())});
}

}  // namespace hueworks
