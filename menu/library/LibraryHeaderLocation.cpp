#include "menu/library/LibraryHeaderLocation.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menu/library/TabStripScroller.h"

namespace hueworks {

float LibraryHeaderLocation::stripHeight(const MenuFrame& frame) {
    return frame.landscape ? 150.0f : static_cast<float>(static_cast<int>(MenuFrame::kH) / 10);
}

engine::Vector2 LibraryHeaderLocation::todaySize(const MenuFrame& frame) {
    if (frame.landscape) return {std::min(540.0f, 0.3f * frame.screen().x), stripHeight(frame)};
    return {frame.screen().x, 170};
}

float LibraryHeaderLocation::headerHeight(const MenuFrame& frame) {
    return frame.landscape ? stripHeight(frame) : todaySize(frame).y + stripHeight(frame);
}

float LibraryHeaderLocation::contentWidth(float stripWidth, int tabCount) {
    const float wanted = kTabWidth * static_cast<float>(tabCount);
    return wanted < stripWidth ? stripWidth : wanted;
}

void LibraryHeaderLocation::layOut(const MenuFrame& frame) {
    auto* strip = dynamic_cast<engine::RectTransform*>(transform());
    if (!strip) return;
    const float height = stripHeight(frame);
    const engine::Vector2 today = todaySize(frame);
    strip->setAnchors({0, 1}, {1, 1});
    strip->setPivot({0, 1});
    strip->setOffsetMin({frame.landscape ? today.x : 0, -(frame.landscape ? 0 : today.y) - height});
    strip->setOffsetMax({0, frame.landscape ? 0 : -today.y});
    if (!content) return;
    // A tab queued for destruction (its page was taken away) no longer counts.
    std::vector<engine::RectTransform*> shown;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* tab = dynamic_cast<engine::RectTransform*>(content->getChild(i)))
            if (tab->gameObject()->activeSelf() && !tab->gameObject()->destroyQueued()) shown.push_back(tab);
    const int tabs = static_cast<int>(shown.size());
    const float stripWidth = strip->size().x;
    const float width = contentWidth(stripWidth, tabs);
    // Tabs out of sight: room for an arrow at each end, the tabs scroll between them.
    const float room = width > stripWidth + 0.5f ? TabStripScroller::kArrowRoom : 0;
    if (viewport) {
        viewport->setAnchors({0, 0}, {1, 1});
        viewport->setOffsetMin({room, 0});
        viewport->setOffsetMax({-room, 0});
    }
    const float viewWidth = stripWidth - 2 * room;
    // Left edge at the view's left less the scroll so far, kept inside the new range.
    const float scrolled = std::clamp(-content->offsetMin().x, 0.0f, std::max(0.0f, width - viewWidth));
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
    if (auto* scroller = getComponent<TabStripScroller>()) scroller->laidOut();
}

}  // namespace hueworks
