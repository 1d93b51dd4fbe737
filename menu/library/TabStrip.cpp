/*
 * Assembles the tab strip: a tinted band, a masked viewport that scrolls sideways, and the content
 * that the library receives as its tab container. The fades and arrows are added after the
 * viewport, so they draw over the tabs. They start inactive, and TabStripScroller switches them on
 * and off each frame by how much is hidden on their side. The scroller is created before the
 * arrows because their click handlers refer to it.
 */
#include "menu/library/TabStrip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "game/theme/ThemeColor.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/ScreenKit.h"
#include "menu/library/Library.h"
#include "menu/library/LibraryHeaderLocation.h"
#include "menu/library/TabStripScroller.h"

namespace hueworks {

namespace {

using engine::RectTransform;

constexpr float kRoom = TabStripScroller::kArrowRoom;

// Anchored down one end of the strip (0 its left, 1 its right), `inset` from it, `width` wide.
RectTransform* atEnd(const char* name, RectTransform* strip, float end, float inset, float width) {
    RectTransform* r = engine::Ui::rect(name, strip);
    // Anchor and pivot sit on the same end, so the width grows inward from it.
    r->setAnchors({end, 0}, {end, 1});
    r->setPivot({end, 0.5f});
    r->setSizeDelta({width, 0});
    // A positive inset means inward at both ends, hence the sign change on the right: the end fade
    // lands at -96.
    r->setAnchoredPosition({end == 0 ? inset : -inset, 0});
    return r;
}

engine::GameObject* fade(const char* name, RectTransform* strip, float end) {
    // Inset by the arrow's room, so the fade begins where the arrow stops, covering 96 to 186
    // units from the end.
    RectTransform* r = atEnd(name, strip, end, kRoom, TabStripScroller::kFadeWidth);
    auto* image = r->gameObject()->addComponent<engine::Image>();
    image->setSprite(
        MenuArt::edgeFade(static_cast<int>(TabStripScroller::kFadeWidth), 8, end == 0 ? false : true));
    // Tabs under the fade can still be clicked and dragged.
    image->setRaycastTarget(false);
    ThemeColor::bind(image, UiRole::Surface);
    r->gameObject()->setActive(false);
    return r->gameObject();
}

engine::GameObject* arrow(const char* name, RectTransform* strip, float end, unsigned glyph,
                          TabStripScroller* scroller, int direction) {
    RectTransform* r = atEnd(name, strip, end, 0, kRoom);
    // The invisible image makes the whole 96 unit wide area clickable, not just the disc of about
    // 71 inside it.
    r->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    auto* button = r->gameObject()->addComponent<engine::Button>();
    RectTransform* disc = engine::Ui::rect("Disc", r, {0.74f * kRoom, 0.74f * kRoom});
    ScreenKit::disc(disc, UiRole::SurfaceSoft);
    ScreenKit::icon("Icon", disc, glyph, 0.74f * kRoom, UiRole::Accent);
    engine::Ref<TabStripScroller> self(scroller);
    // The scroller is checked at click time, so the handler does nothing once it is gone.
    button->onClick.addListener([self, direction] {
        if (self) self->step(direction);
    });
    r->gameObject()->setActive(false);
    return r->gameObject();
}

}  // namespace

RectTransform* TabStrip::build(RectTransform* libraryRoot, Library* library) {
    RectTransform* strip = engine::Ui::rect("LibraryHeaderLocation", libraryRoot);
    strip->setAnchors({0, 1}, {1, 1});
    strip->setPivot({0, 1});
    ThemeColor::bind(strip->gameObject()->addComponent<engine::Image>(), {UiRole::Surface, 0.96f});
    RectTransform* viewport = engine::Ui::rect("Viewport", strip);
    viewport->stretchToParent();
    // Invisible, but it gives drags a surface to land on in the gaps between tabs.
    viewport->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
    viewport->gameObject()->addComponent<engine::RectMask>();
    auto* scroll = viewport->gameObject()->addComponent<engine::ScrollRect>();
    scroll->setAxes(true, false);
    scroll->setScrollSensitivity(40);
    RectTransform* content = engine::Ui::rect("Content", viewport);
    scroll->setContent(content);
    auto* scroller = strip->gameObject()->addComponent<TabStripScroller>();
    scroller->scroll = scroll;
    scroller->viewport = viewport;
    scroller->content = content;
    scroller->fadeStart = fade("FadeStart", strip, 0);
    scroller->fadeEnd = fade("FadeEnd", strip, 1);
    scroller->prevButton = arrow("prevTabsBtn", strip, 0, 0xE5CB, scroller, -1);  // chevron left
    scroller->nextButton = arrow("nextTabsBtn", strip, 1, 0xE5CC, scroller, 1);   // chevron right
    auto* layout = strip->gameObject()->addComponent<LibraryHeaderLocation>();
    // The layout gets its viewport and content before layOut runs for the first time.
    layout->viewport = viewport;
    layout->content = content;
    layout->layOut(MenuFrame::of(*layout));
    library->tabContainer = content;
    return strip;
}

}  // namespace hueworks
