/*
 * Builds the basic widgets of the home screens: placed and stretched rects, labels, icons, cards,
 * discs and pill buttons. The larger ones are made from the smaller, an icon being a label in
 * another font and a pill a card with a button and a label. Shapes are drawn in white and get
 * their colour through ThemeColor, which also binds the text colours.
 */
#include "menu/kit/ScreenKit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "menu/kit/MenuArt.h"
#include "menu/kit/MenuFrame.h"

namespace hueworks::ScreenKit {

float W() {
    return MenuFrame::kW;
}
float H() {
    return MenuFrame::kH;
}

// Rounds to the nearest whole size and never goes below 1: 38.4 gives 38, 0.2 gives 1.
int font(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Both anchors sit on one point, so the rect keeps its size when the parent changes; pos is the
// pivot's offset from that point.
engine::RectTransform* place(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Vector2 pivot, engine::Vector2 pos, engine::Vector2 size) {
    engine::RectTransform* rt = engine::Ui::rect(name, parent, size);
    rt->setAnchors(anchor, anchor);
    rt->setPivot(pivot);
    rt->setAnchoredPosition(pos);
    return rt;
}

// The four margins are positive inward. Right and top are negated because the max offset is
// measured from the parent's upper right corner, where inward is negative.
engine::RectTransform* fill(const std::string& name, engine::Transform* parent, float left, float bottom,
                            float right, float top) {
    engine::RectTransform* rt = engine::Ui::rect(name, parent);
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({left, bottom});
    rt->setOffsetMax({-right, -top});
    return rt;
}

engine::Text* label(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                    const std::string& text, int fontSize, Paint color, engine::TextAnchor align, bool bold) {
    engine::RectTransform* rt = engine::Ui::rect(name, parent, size);
    auto* t = rt->gameObject()->addComponent<engine::Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    ThemeColor::bind(t, color);
    t->setAlignment(align);
    t->setFontId(MenuArt::kTextFont);
    // Text takes no touches, so a caption does not block the button it lies on.
    t->setRaycastTarget(false);
    if (bold) t->setFontStyle(engine::FontStyle::Bold);
    return t;
}

engine::Text* icon(const std::string& name, engine::Transform* parent, unsigned codePoint, float size,
                   Paint color) {
    engine::Text* t = label(name, parent, {size, size}, MenuArt::icon(codePoint), font(size * 0.8f), color);
    // Must follow label(), which sets the text font; the code point needs the icon font. The glyph
    // is 0.8 of the box, so a 50 unit box gets size 40.
    t->setFontId(MenuArt::kIconFont);
    t->setWrap(false);
    return t;
}

// Give the rect its final size first: the sprite is drawn for the size it has now, and a later
// resize does not redraw it here. Calling again on the same rect reuses its Image.
engine::Image* card(engine::RectTransform* rt, Paint color, float radius) {
    auto* img = rt->gameObject()->getComponent<engine::Image>();
    if (!img) img = rt->gameObject()->addComponent<engine::Image>();
    const int w = std::max(1, static_cast<int>(rt->size().x));
    const int h = std::max(1, static_cast<int>(rt->size().y));
    img->setSprite(MenuArt::roundedRect(w, h, static_cast<int>(radius), engine::Color32(255, 255, 255, 255)));
    return ThemeColor::bind(img, color);
}

engine::Image* disc(engine::RectTransform* rt, Paint color) {
    auto* img = rt->gameObject()->getComponent<engine::Image>();
    if (!img) img = rt->gameObject()->addComponent<engine::Image>();
    // The shorter side sets the diameter, so a 120 x 80 rect gets a disc sprite 80 across.
    const int d = std::max(1, static_cast<int>(std::min(rt->size().x, rt->size().y)));
    img->setSprite(MenuArt::disc(d, {255, 255, 255, 255}));
    img->setRaycastTarget(false);
    return ThemeColor::bind(img, color);
}

// Half the height as radius makes the ends full half circles: a pill 100 high gets radius 50 and a
// caption of size 40. An empty fn adds no listener, leaving the caller to attach one to the
// returned button.
engine::Button* pillButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           const std::string& caption, Paint fillColor, Paint ink, std::function<void()> fn) {
    engine::RectTransform* rt = engine::Ui::rect(name, parent, size);
    card(rt, fillColor, size.y / 2);
    auto* b = rt->gameObject()->addComponent<engine::Button>();
    if (fn) b->onClick.addListener(std::move(fn));
    engine::Text* t =
        label("Text", rt, size, caption, font(size.y * 0.4f), ink, engine::TextAnchor::MiddleCenter, true);
    // Replaces the label's fixed size, so the caption follows the pill if it is resized.
    t->rectTransform()->stretchToParent();
    return b;
}

}  // namespace hueworks::ScreenKit
