/*
 * Builds the full-screen ad once, hidden, and reuses it for each showing. The constructor creates
 * the objects and wires the close button and the presenter to the network; layOut sizes and places
 * them for the canvas; show fills in the ad's content and colours. Layout and picture can change
 * independently, so side_ and aspect_ keep the latest of each and fitPicture combines them.
 */
#include "platform/ads/HouseAdCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/ads/AdOverlayPresenter.h"
#include "platform/ads/HouseAdParts.h"
#include "platform/ads/LocalAdNetwork.h"

namespace platform {

namespace {

using engine::Vector2;
using namespace HouseAdParts;

constexpr float kCloseSide = 100;

const char* lineFor(LocalAdKind kind) {
    return kind == LocalAdKind::AppOpen ? "Welcome back! A new picture to colour" : "A new picture to colour";
}

}  // namespace

HouseAdCard::HouseAdCard(engine::Transform* parent, std::weak_ptr<LocalAdNetwork> network) {
    engine::RectTransform* root = object("AdFullScreen", parent);
    stretch(root);
    root->gameObject()->addComponent<engine::Image>();  // the veil: it takes every touch
    root_ = root->gameObject();

    // The sizes and zero positions of the card, picture and texts are provisional, as layOut sets
    // them again. The tag and the close button are pinned to the card's corners and keep the
    // places given here.
    engine::RectTransform* card = at("AdCard", root, {0.5f, 0.5f}, {0, 0}, {860, 1200});
    card->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    card_ = card;
    picture_ = at("AdPicture", card, {0.5f, 1}, {0, 0}, {600, 600});
    picture_->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    caption_ = at("AdCaption", card, {0.5f, 0}, {0, 0}, {760, 80});
    label(caption_.get(), 64, true, engine::TextAnchor::MiddleCenter);
    line_ = at("AdLine", card, {0.5f, 0}, {0, 0}, {760, 50});
    label(line_.get(), 34, false, engine::TextAnchor::MiddleCenter);
    countdown_ = at("AdCountdown", card, {0.5f, 0}, {0, 0}, {760, 50});
    label(countdown_.get(), 32, false, engine::TextAnchor::MiddleCenter);
    tag_ = static_cast<engine::RectTransform*>(adTag(card, "AdTag", {0, 1}, {80, -56})->transform());

    engine::RectTransform* close = at("AdCloseButton", card, {1, 1}, {-20, -20}, {kCloseSide, kCloseSide});
    auto* face = close->gameObject()->addComponent<engine::Image>();
    // The disc and the cross are drawn white here; show gives them their colours from the look.
    face->setSprite(engine::ShapeSprites::disc(static_cast<int>(kCloseSide), {255, 255, 255, 255}));
    auto* button = close->gameObject()->addComponent<engine::Button>();
    button->setTargetGraphic(face);
    // The listener holds the network weakly, so the button does not keep it alive, and a press
    // after it has gone does nothing.
    button->onClick.addListener([network] {
        if (auto n = network.lock()) n->closeShownAd();
    });
    engine::RectTransform* mark = at("AdCloseMark", close, {0.5f, 0.5f}, {0, 0}, {44, 44});
    auto* markImage = mark->gameObject()->addComponent<engine::Image>();
    markImage->setSprite(engine::ShapeSprites::cross(44, 7, {255, 255, 255, 255}));
    // Lets a touch on the cross reach the button beneath it.
    markImage->setRaycastTarget(false);
    close_ = close;
    engine::FocusScope::add(root->gameObject(), button);  // Escape or B closes it once it can be closed

    auto* presenter = root->gameObject()->addComponent<AdOverlayPresenter>();
    presenter->network = network;
    presenter->countdown = part<engine::Text>(countdown_);
    presenter->closeButton = close->gameObject();
    root->gameObject()->setActive(false);
}

void HouseAdCard::layOut(Vector2 canvas) {
    if (!card_) return;
    // A square canvas counts as portrait.
    const bool wide = canvas.x > canvas.y;
    if (wide) {
        // The picture on the left, its words centred in the column on its right.
        const float h = std::min(860.f, canvas.y - 120), w = std::min(1400.f, canvas.x - 160);
        // The picture clear of the tag above it.
        const float side = h - 260, column = w - side - 160, mid = -w / 2 + 80 + side + column / 2 + 40;
        // On a 1920 by 1080 canvas the card is 1400 by 860, the picture 600 square and the column
        // 640 wide. Measured from the card's centre, the picture ends at -20 and the column,
        // centred on mid = 340, runs from 20 to 660, which leaves 40 units before the card's right
        // edge.
        card_->setSizeDelta({w, h});
        engine::Ui::anchor(picture_.get(), {0, 0.5f}, {0.5f, 0.5f}, {80 + side / 2, -20}, {side, side});
        engine::Ui::anchor(caption_.get(), {0.5f, 0.5f}, {0.5f, 0.5f}, {mid, 70}, {column, 80});
        engine::Ui::anchor(line_.get(), {0.5f, 0.5f}, {0.5f, 0.5f}, {mid, 0}, {column, 50});
        engine::Ui::anchor(countdown_.get(), {0.5f, 0.5f}, {0.5f, 0.5f}, {mid, -90}, {column, 50});
    } else {
        const float w = std::min(860.f, canvas.x - 120), h = std::min(1200.f, canvas.y - 240);
        // The 490 covers 150 above the picture, 310 up to the caption's top and a gap of 30. On a
        // 1080 by 1920 canvas the card is 860 by 1200 and the side is min(700, 710) = 700. The
        // floor of 200 keeps a picture visible on a very short canvas, where it may then reach
        // into the words.
        const float side = std::max(200.f, std::min(w - 160, h - 490));
        card_->setSizeDelta({w, h});
        engine::Ui::anchor(picture_.get(), {0.5f, 1}, {0.5f, 0.5f}, {0, -150 - side / 2}, {side, side});
        engine::Ui::anchor(caption_.get(), {0.5f, 0}, {0.5f, 0}, {0, 230}, {w - 80, 80});
        engine::Ui::anchor(line_.get(), {0.5f, 0}, {0.5f, 0}, {0, 165}, {w - 80, 50});
        engine::Ui::anchor(countdown_.get(), {0.5f, 0}, {0.5f, 0}, {0, 70}, {w - 80, 50});
    }
    // Read before fitPicture, which overwrites the picture's size with the fitted one. Until the
    // next layout, side_ is the only record of the full square.
    side_ = picture_ ? picture_->sizeDelta().x : side_;
    fitPicture();
    // The background is made again at the card's new size, so its corners keep a radius of 48 and
    // are not stretched.
    const int cw = static_cast<int>(card_->size().x), ch = static_cast<int>(card_->size().y);
    if (auto* image = card_->gameObject()->getComponent<engine::Image>())
        image->setSprite(engine::ShapeSprites::roundedRect(cw, ch, 48, {255, 255, 255, 255}));
}

void HouseAdCard::fitPicture() {
    if (!picture_) return;
    // The longer dimension fills the square: with a side of 600, a 400 by 200 picture (aspect 2)
    // becomes 600 by 300, and a 200 by 400 one becomes 300 by 600.
    const float w = aspect_ >= 1 ? side_ : side_ * aspect_, h = aspect_ >= 1 ? side_ / aspect_ : side_;
    picture_->setSizeDelta({w, h});
}

void HouseAdCard::show(LocalAdKind kind, const HouseAd& ad, const HouseAdLook& look) {
    if (!root_) return;
    // Without a picture, or with one of zero height, the aspect falls back to 1, which also avoids
    // dividing by zero.
    aspect_ = ad.picture && ad.picture->height() > 0
                  ? static_cast<float>(ad.picture->width()) / static_cast<float>(ad.picture->height())
                  : 1;
    fitPicture();
    root_->getComponent<engine::Image>()->setColor(look.backdrop);
    if (auto* card = card_ ? card_->gameObject()->getComponent<engine::Image>() : nullptr)
        card->setColor(look.surface);
    showPicture(part<engine::Image>(picture_), ad);
    if (auto* t = part<engine::Text>(caption_)) {
        t->setText(ad.caption);
        t->setColor(look.ink);
    }
    if (auto* t = part<engine::Text>(line_)) {
        t->setText(lineFor(kind));
        t->setColor(look.mutedInk);
    }
    if (auto* t = part<engine::Text>(countdown_)) {
        // Clears what the previous ad left; the presenter writes the new text when it next
        // updates.
        t->setText("");
        t->setColor(look.mutedInk);
    }
    colourAdTag(part<engine::Image>(tag_), look);
    if (auto* face = part<engine::Image>(close_)) face->setColor(look.quiet);
    // The cross is found as the button's first child, so a child placed before it would take the
    // colour in its stead.
    if (close_ && close_->childCount() > 0)
        if (auto* mark = close_->getChild(0)->gameObject()->getComponent<engine::Image>())
            mark->setColor(look.ink);
    // This is just the starting state: while the ad shows, AdOverlayPresenter sets the button from
    // closable() on every update.
    if (close_) close_->gameObject()->setActive(kind != LocalAdKind::Interstitial);
    root_->transform()->setAsLastSibling();  // over the banners
    root_->setActive(true);
}

void HouseAdCard::hide() {
    if (root_) root_->setActive(false);
}

}  // namespace platform
