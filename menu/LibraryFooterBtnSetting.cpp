/*
 * Sizes one footer button, its icon and its label from the screen's width and height, once at
 * start.
 */
#include "menu/LibraryFooterBtnSetting.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hueworks {

void LibraryFooterBtnSetting::start() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->setSizeDelta({static_cast<float>(w / 4), static_cast<float>(h / 10)});
    if (icon) {
        icon->setSizeDelta({static_cast<float>(w / 15), static_cast<float>(w / 15)});
        const engine::Vector2 at = icon->anchoredPosition();
        // The lift is added to the icon's current position, so running this twice would raise it
        // twice; at a height of 1920 it is 9.6.
        icon->setAnchoredPosition({at.x, at.y + 0.005f * static_cast<float>(h)});
    }
    if (label) label->setFontSize(w / 24);
}

}  // namespace hueworks
