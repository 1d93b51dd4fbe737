/*
 * Places the tab strip at the screen's top, sizes its scrolling content from the number of tabs,
 * then sets the tabs side by side. The tabs must be children of the content before layOut runs, as
 * it counts them there.
 */
#include "menu/LibraryHeaderLocation.h"

#include "engine/core/GameObject.h"
#include "engine/io/Screen.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

// On a screen 1080 wide, 3 tabs want 972 and get 1080, while 4 tabs get 1296.
float LibraryHeaderLocation::contentWidth(int screenWidth, int tabCount) {
    const float w = static_cast<float>(screenWidth);
    const float wanted = 0.3f * w * static_cast<float>(tabCount);
    return wanted < w ? 1080.0f : wanted;
}

void LibraryHeaderLocation::layOut() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto* strip = dynamic_cast<engine::RectTransform*>(transform());
    if (strip) {
        strip->setSizeDelta({0, static_cast<float>(h / 10)});
        strip->setPosition({0, static_cast<float>(h), 0});
    }
    if (!content) return;
    const int tabs = content->childCount();
    const float width = contentWidth(w, tabs);
    content->setSizeDelta({width, static_cast<float>(h / 10)});
    content->setPosition({width * 0.5f, static_cast<float>(h), 0});
    // Tabs share the content's width evenly, left to right in list order.
    const float tabWidth = tabs > 0 ? width / static_cast<float>(tabs) : width;
    for (int i = 0; i < tabs; ++i)
        if (auto* tab = dynamic_cast<engine::RectTransform*>(content->getChild(i))) {
            // Anchored to the left edge over the full height, so x counts from the content's left
            // side and a height delta of 0 fills it. With 4 tabs in 1296, each is 324 wide and the
            // third starts at 648.
            tab->setAnchors({0, 0}, {0, 1});
            tab->setPivot({0, 0.5f});
            tab->setSizeDelta({tabWidth, 0});
            tab->setAnchoredPosition({tabWidth * static_cast<float>(i), 0});
        }
}

}  // namespace hueworks
