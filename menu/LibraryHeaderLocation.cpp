#include "menu/LibraryHeaderLocation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace hueworks {

float LibraryHeaderLocation::stripHeight(const MenuFrame& frame) {
    return frame.landscape ? 150.0f : static_cast<float>(static_cast<int>(MenuFrame::kH) / 10);
}

float LibraryHeaderLocation::contentWidth(float stripWidth, int tabCount) {
    const float wanted = kTabWidth * static_cast<float>(tabCount);
    return wanted < stripWidth ? stripWidth : wanted;
}

void LibraryHeaderLocation::layOut(const MenuFrame& frame) {
    auto* strip = dynamic_cast<engine::RectTransform*>(transform());
    if (!strip) return;
    const float height = stripHeight(frame);
    strip->setAnchors({0, 1}, {1, 1});
    strip->setPivot({0, 1});
    strip->setSizeDelta({0, height});
    strip->setAnchoredPosition({0, 0});
    if (!content) return;
    const int tabs = content->childCount();
    const float stripWidth = strip->size().x;
    const float width = contentWidth(stripWidth, tabs);
    // Left edge at the strip's left less the scroll so far, kept inside the new range.
    const float scrolled = std::clamp(-content->offsetMin().x, 0.0f, std::max(0.0f, width - stripWidth));
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setSizeDelta({width, height});
    content->setAnchoredPosition({-scrolled, 0});
    // Tabs share the content's width evenly, left to right in list order.
    const float tabWidth = tabs > 0 ? width / static_cast<float>(tabs) : width;
    for (int i = 0; i < tabs; ++i)
        if (auto* tab = dynamic_cast<engine::RectTransform*>(content->getChild(i))) {
            tab->setAnchors({0, 0}, {0, 1});
            tab->setPivot({0, 0.5f});
            tab->setSizeDelta({tabWidth, 0});
            tab->setAnchoredPosition({tabWidth * static_cast<float>(i), 0});
        }
}

}  // namespace hueworks
