/*
 * Builds a banner strip once, hidden, and then refills and recolours the same objects for each
 * showing. The constructor fixes the geometry and the second line's wording; show supplies the
 * picture, caption and colours before it makes the strip visible. The strip spans its parent's
 * width, while the content inside keeps a fixed width and stays centred.
 */
#include "platform/ads/HouseAdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/HouseAdParts.h"

namespace platform {

namespace {

using namespace HouseAdParts;

constexpr float kContentWidth = 1000;  // fits the narrowest canvas (1080 units across)

}  // namespace

HouseAdBanner::HouseAdBanner(engine::Transform* parent, bool top, float height) {
    engine::RectTransform* strip = object(top ? "AdBannerTop" : "AdBannerBottom", parent);
    // Anchors and pivot share the same edge, so the strip touches it at position zero and grows
    // inwards by its height.
    strip->setAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
    strip->setPivot({0.5f, top ? 1.f : 0.f});
    strip->setSizeDelta({0, height});
    strip->setAnchoredPosition({0, 0});
    strip->gameObject()->addComponent<engine::Image>();  // takes the touches that land on it
    root_ = strip->gameObject();

    // A hairline on the side that meets the screen, so the strip reads as apart from it.
    edge_ = object("AdBannerEdge", strip);
    // The opposite edge from the strip's own: the bottom of a top banner, the top of a bottom one.
    edge_->setAnchors({0, top ? 0.f : 1.f}, {1, top ? 0.f : 1.f});
    edge_->setPivot({0.5f, top ? 0.f : 1.f});
    edge_->setSizeDelta({0, 3});
    edge_->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);

    engine::RectTransform* content =
        at("AdBannerContent", strip, {0.5f, 0.5f}, {0, 0}, {kContentWidth, height});
    // A strip 150 units tall gives a picture 118 square, with the texts starting at 148 and 722
    // wide. The 130 taken off the width is for the tag at the right end.
    const float side = height - 32;
    picture_ = at("AdBannerPicture", content, {0, 0.5f}, {0, 0}, {side, side});
    picture_->gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    const float textX = side + 30, textW = kContentWidth - textX - 130;
    caption_ = at("AdBannerCaption", content, {0, 0.5f}, {textX, 22}, {textW, 56});
    label(caption_.get(), 44, true, engine::TextAnchor::MiddleLeft);
    line_ = at("AdBannerLine", content, {0, 0.5f}, {textX, -30}, {textW, 40});
    label(line_.get(), 30, false, engine::TextAnchor::MiddleLeft)->setText("A new picture to colour");
    // The cast holds because adTag builds its object through object(), which gives it a
    // RectTransform as its transform.
    tag_ =
        static_cast<engine::RectTransform*>(adTag(content, "AdBannerTag", {1, 0.5f}, {-52, 0})->transform());
    strip->gameObject()->setActive(false);
}

void HouseAdBanner::show(const HouseAd& ad, const HouseAdLook& look) {
    if (!root_) return;
    root_->getComponent<engine::Image>()->setColor(look.surface);
    // Takes the muted ink's colour but replaces its alpha with 0.3, which keeps the line faint.
    if (auto* e = part<engine::Image>(edge_))
        e->setColor({look.mutedInk.r, look.mutedInk.g, look.mutedInk.b, 0.3f});
    showPicture(part<engine::Image>(picture_), ad);
    if (auto* t = part<engine::Text>(caption_)) {
        t->setText(ad.caption);
        t->setColor(look.ink);
    }
    if (auto* t = part<engine::Text>(line_)) t->setColor(look.mutedInk);
    colourAdTag(part<engine::Image>(tag_), look);
    root_->setActive(true);
}

void HouseAdBanner::hide() {
    if (root_) root_->setActive(false);
}

}  // namespace platform
