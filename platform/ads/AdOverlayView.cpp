/*
 * Turns the network's show and hide requests into a full-screen card and two banner strips on one
 * canvas. Showing builds the canvas and the part it needs on demand, then fills that part with the
 * next ad and the current look; hiding builds nothing. All parts depend on the canvas, so every
 * path that builds one goes through canvas() first.
 */
#include "platform/ads/AdOverlayView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"

namespace platform {

engine::GameObject* AdOverlayView::canvas() {
    if (canvas_) return canvas_.get();
    // Without a live canvas, the card and banners kept from an earlier one must go too, or card()
    // and banner() would return parts that belong to the old canvas.
    card_.reset();
    top_.reset();
    bottom_.reset();
    engine::Canvas* c = engine::Ui::canvas("AdsOverlayCanvas", kSortingOrder);
    engine::GameObject::dontDestroyOnLoad(c->gameObject());
    canvas_ = c->gameObject();
    return canvas_.get();
}

HouseAdCard& AdOverlayView::card() {
    // Must come before the test of card_, since canvas() may reset it.
    engine::GameObject* root = canvas();
    if (!card_) {
        card_ = std::make_shared<HouseAdCard>(root->transform(), network_);
        std::weak_ptr<HouseAdCard> card = card_;
        engine::Ui::onLayout(root->getComponent<engine::Canvas>(), [card](engine::Vector2 size) {
            if (auto c = card.lock()) c->layOut(size);
        });
    }
    return *card_;
}

HouseAdBanner& AdOverlayView::banner(MediationBannerPosition position) {
    engine::GameObject* root = canvas();
    const bool top = position == MediationBannerPosition::TopCenter;
    std::optional<HouseAdBanner>& slot = top ? top_ : bottom_;
    if (!slot) {
        slot.emplace(root->transform(), top, kBannerHeight);
        slot->root()->transform()->setAsFirstSibling();  // under the full-screen ad
    }
    return *slot;
}

HouseAd AdOverlayView::nextAd() const {
    return houseAds_ ? houseAds_->next() : HouseAd{};
}

HouseAdLook AdOverlayView::look() const {
    return houseAds_ ? houseAds_->look() : HouseAdLook{};
}

void AdOverlayView::showFullScreen(LocalAdKind kind) {
    card().show(kind, nextAd(), look());
}

void AdOverlayView::hideFullScreen() {
    if (canvas_ && card_) card_->hide();
}

void AdOverlayView::showBanner(const std::string& adUnitId, MediationBannerPosition position) {
    // Remembered because hideBanner is given the id alone. Ad units at the same position share one
    // strip, so hiding either of them hides it.
    bannerPositions_[adUnitId] = position;
    banner(position).show(nextAd(), look());
}

void AdOverlayView::hideBanner(const std::string& adUnitId) {
    auto it = bannerPositions_.find(adUnitId);
    if (it == bannerPositions_.end() || !canvas_) return;
    std::optional<HouseAdBanner>& slot = it->second == MediationBannerPosition::TopCenter ? top_ : bottom_;
    if (slot) slot->hide();
}

}  // namespace platform
