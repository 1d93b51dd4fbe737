/*
 * Shared building blocks for the house ad card and banner. object() creates a bare UI object, and
 * at(), label() and adTag() build on it step by step. Shapes are made in white and without a look;
 * colourAdTag and showPicture are applied later, at each showing, so one set of objects can serve
 * many ads.
 */
#include "platform/ads/HouseAdParts.h"

#include "engine/core/Layers.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/ads/IHouseAds.h"

namespace platform::HouseAdParts {

engine::RectTransform* object(const char* name, engine::Transform* parent) {
    // The RectTransform is supplied at creation, which is what makes the cast below valid.
    auto* go = engine::GameObject::createWith(std::make_unique<engine::RectTransform>(), name, parent);
    // On the UI layer, as every widget: the game then knows a press on an ad is not meant for it.
    go->setLayer(engine::LayerMask::nameToLayer("UI"));
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::RectTransform* at(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                          engine::Vector2 pos, engine::Vector2 size) {
    engine::RectTransform* r = object(name, parent);
    // The anchor is also the pivot, so pos is the offset between matching points of box and
    // parent: anchor {1, 0.5} with pos {-52, 0} puts the box's right edge 52 units inside the
    // parent's.
    engine::Ui::anchor(r, anchor, anchor, pos, size);
    return r;
}

void stretch(engine::RectTransform* r) {
    // With the anchors at opposite corners and no offsets, the box follows its parent's size.
    r->setAnchors({0, 0}, {1, 1});
    r->setOffsetMin({0, 0});
    r->setOffsetMax({0, 0});
}

engine::Text* label(engine::RectTransform* box, int size, bool bold, engine::TextAnchor alignment) {
    auto* t = box->gameObject()->addComponent<engine::Text>();
    t->setFontSize(size);
    t->setFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    t->setAlignment(alignment);
    t->setWrap(false);
    // Words never take a touch, so it goes to whatever lies behind them.
    t->setRaycastTarget(false);
    return t;
}

engine::Image* adTag(engine::Transform* parent, const char* name, engine::Vector2 anchor,
                     engine::Vector2 pos) {
    constexpr int w = 84, h = 48;
    engine::RectTransform* r = at(name, parent, anchor, pos, {w, h});
    auto* pill = r->gameObject()->addComponent<engine::Image>();
    // A radius of half the height, 24, makes the ends fully round.
    pill->setSprite(engine::ShapeSprites::roundedRect(w, h, h / 2, {255, 255, 255, 255}));
    pill->setRaycastTarget(false);
    engine::RectTransform* text = object("AdTagLabel", r);
    stretch(text);
    label(text, 28, true, engine::TextAnchor::MiddleCenter)->setText("Ad");
    return pill;
}

void colourAdTag(engine::Image* tag, const HouseAdLook& look) {
    if (!tag) return;
    tag->setColor(look.accent);
    // Relies on adTag adding the label as the pill's first child.
    if (tag->transform()->childCount() > 0)
        if (auto* t = tag->transform()->getChild(0)->gameObject()->getComponent<engine::Text>())
            t->setColor(look.onAccent);
}

void showPicture(engine::Image* image, const HouseAd& ad) {
    if (!image) return;
    // Set both ways, because the same image object is reused: an ad without a picture hides it,
    // and the next one with a picture must bring it back.
    image->gameObject()->setActive(ad.picture != nullptr);
    if (!ad.picture) return;
    // Point filtering keeps the edges of enlarged pixels sharp. The mode is set on the ad's
    // texture itself, not on a copy.
    ad.picture->filterMode = engine::FilterMode::Point;
    image->setSprite(engine::Sprite::create(ad.picture));
    image->setPreserveAspect(true);
    // White leaves the picture's own colours untinted.
    image->setColor(engine::Color::white());
}

}  // namespace platform::HouseAdParts
