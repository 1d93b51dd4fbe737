#include "menu/LibraryHeaderLocation.h"

#include <algorithm>
#include <vector>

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
    // A tab queued for destruction (its page was taken away) no longer counts.
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* tab = dynamic_cast<engine::RectTransform*>(content->getChild(i)))
            if (tab->gameObject()->activeSelf() && !tab->gameObject()->destroyQueued()) shown.push_back(tab);
    const int tabs = static_cast<int>(shown.size());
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
    for (int i = 0; i < tabs; ++i) {
        shown[i]->setAnchors({0, 0}, {0, 1});
        shown[i]->setPivot({0, 0.5f});
        shown[i]->setSizeDelta({tabWidth, 0});
        shown[i]->setAnchoredPosition({tabWidth * static_cast<float>(i), 0});
    }
}

}  // namespace hueworks
