#include "menu/library/TabStripScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menu/library/LibraryHeaderBtn.h"

namespace hueworks {

namespace {

constexpr float kSlack = 1;  // design units of a tab that may hide without counting as out of sight

}  // namespace

float TabStripScroller::scrolled() const {
    return content ? -content->anchoredPosition().x : 0;
}

float TabStripScroller::range() const {
    if (!content || !viewport) return 0;
    return std::max(0.0f, content->sizeDelta().x - viewport->size().x);
}

engine::RectTransform* TabStripScroller::tabOf(int page) const {
    if (!content) return nullptr;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* tab = content->getChild(i)->gameObject()->getComponent<LibraryHeaderBtn>();
        if (tab && tab->index == page && !tab->gameObject()->destroyQueued())
            return dynamic_cast<engine::RectTransform*>(tab->transform());
    }
    return nullptr;
}

std::optional<float> TabStripScroller::placeFor(int page) const {
    engine::RectTransform* tab = tabOf(page);
    if (!tab || !viewport) return std::nullopt;
    const float view = viewport->size().x, left = tab->anchoredPosition().x,
                right = left + tab->sizeDelta().x;
    // Clear of the fade, so the tab is not dimmed; in a view narrower than that, its start shows.
    const float margin = std::min(kFadeWidth, std::max(0.0f, (view - (right - left)) / 2));
    float x = tween_.active() ? target_ : scrolled();
    if (right + margin > x + view) x = right + margin - view;
    if (left - margin < x) x = left - margin;
    return x;
}

void TabStripScroller::reveal(int page) {
    page_ = page;
    if (auto x = placeFor(page)) scrollTo(*x, isActiveAndEnabled());
}

void TabStripScroller::step(int direction) {
    if (!viewport) return;
    const float by = std::max(viewport->size().x - kFadeWidth * 2, viewport->size().x * 0.5f);
    // From where a running scroll is heading, so quick clicks add up.
    const float from = tween_.active() ? target_ : scrolled();
    scrollTo(from + (direction < 0 ? -by : by), true);
}

void TabStripScroller::scrollTo(float x, bool smoothly) {
    if (!content) return;
    x = std::clamp(x, 0.0f, range());
    target_ = x;
    if (tween_.active()) tween_.kill();
    if (scroll) scroll->stopMovement();
    if (!smoothly || std::abs(x - scrolled()) < 0.5f) {
        content->setAnchoredPosition({-x, content->anchoredPosition().y});
        return;
    }
    tween_ = engine::Tweens::anchorPosX(content.get(), -x, 0.22f).setUnscaledTime().setTarget(content.get());
}

void TabStripScroller::laidOut() {
    if (tween_.active()) tween_.kill();
    if (auto x = placeFor(page_)) scrollTo(*x, false);
    lateUpdate();
}

void TabStripScroller::lateUpdate() {
    // A drag can leave the strip sprung past an end for a moment; what counts is what is hidden.
    const float x = scrolled(), end = range();
    const bool before = x > kSlack, after = x < end - kSlack;
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go && go->activeSelf() != on) go->setActive(on);
    };
    show(prevButton, before);
    show(fadeStart, before);
    show(nextButton, after);
    show(fadeEnd, after);
}

}  // namespace hueworks
