#pragma once
// The local ad network on screen: a persistent top canvas with the full-screen house ad, which takes
// all input while shown (interstitial, rewarded with its countdown, app-open), and house banners at
// the top or bottom. Each showing takes the next of the game's pictures and its current look. Built on
// first use, in design units like every canvas.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/HouseAdBanner.h"
#include "platform/ads/HouseAdCard.h"
#include "platform/ads/IAdOverlay.h"
#include "platform/ads/IHouseAds.h"

namespace platform {

class AdOverlayView : public IAdOverlay {
public:
    static constexpr int kSortingOrder = 30000;  // above every game canvas
    // A banner strip's height in design units: screens keep this strip free while banners may show.
    static constexpr float kBannerHeight = 150;

    // houseAds may be null: the ads then show no picture.
    explicit AdOverlayView(std::weak_ptr<LocalAdNetwork> network,
                           std::shared_ptr<IHouseAds> houseAds = nullptr)
        : network_(std::move(network)), houseAds_(std::move(houseAds)) {}
    void showFullScreen(LocalAdKind kind) override;
    void hideFullScreen() override;
    void showBanner(const std::string& adUnitId, MediationBannerPosition position) override;
    void hideBanner(const std::string& adUnitId) override;

private:
    engine::GameObject* canvas();
    HouseAdCard& card();
    HouseAdBanner& banner(MediationBannerPosition position);
    HouseAd nextAd() const;
    HouseAdLook look() const;

    std::weak_ptr<LocalAdNetwork> network_;
    std::shared_ptr<IHouseAds> houseAds_;
    engine::Ref<engine::GameObject> canvas_;
    // Built with the canvas and gone with it (a new engine builds them again); the canvas's layout
    // hook holds the card weakly.
    std::shared_ptr<HouseAdCard> card_;
    std::optional<HouseAdBanner> top_, bottom_;
    std::map<std::string, MediationBannerPosition> bannerPositions_;
};

}  // namespace platform
