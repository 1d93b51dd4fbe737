#pragma once
// The category strip's scrolling: it keeps the shown page's tab in view whatever showed the page, and
// says when tabs are out of sight with a faded edge and an arrow button on that side; an arrow scrolls
// the strip by most of its width. The strip's layout (LibraryHeaderLocation) reserves the arrows' room
// and tells it when it has laid the tabs out.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace hueworks {

class TabStripScroller : public engine::Behaviour {
public:
    static constexpr float kArrowRoom = 96;  // design units each arrow takes at a strip end
    static constexpr float kFadeWidth = 90;

    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> prevButton, nextButton;
    engine::Ref<engine::GameObject> fadeStart, fadeEnd;

    // Scrolls the least that shows the whole tab of page `page` (a little of its neighbours too where
    // there is room); remembered, so a later layout shows it again.
    void reveal(int page);
    // An arrow: -1 toward the first tab, +1 toward the last.
    void step(int direction);
    // How far the strip is scrolled from its start, and the most it can be.
    float scrolled() const;
    float range() const;
    // Called by the strip's layout once the tabs have their places.
    void laidOut();

protected:
    void lateUpdate() override;

private:
    // Where the strip shows the page's tab; none while it has no such tab.
    std::optional<float> placeFor(int page) const;
    void scrollTo(float x, bool smoothly);
    engine::RectTransform* tabOf(int page) const;

    int page_ = -1;
    float target_ = 0;  // where the running scroll ends
    engine::Tween tween_;
};

}  // namespace hueworks
