#pragma once
// The local ad network on screen: a persistent top canvas with a full-screen overlay that takes
// all input while shown (interstitial, rewarded with its countdown, app-open card) and banner
// strips at the top or bottom. Built on first use, in design units like every canvas.
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "platform/ads/IAdOverlay.h"

namespace engine {
class Text;
}

namespace platform {

class AdOverlayView : public IAdOverlay {
public:
    static constexpr int kSortingOrder = 30000;  // above every game canvas
    // A banner strip's height in design units: screens keep this strip free at the bottom (or top).
    static constexpr float kBannerHeight = 150;

    explicit AdOverlayView(std::weak_ptr<LocalAdNetwork> network) : network_(std::move(network)) {}
    void showFullScreen(LocalAdKind kind, const std::string& placement) override;
    void hideFullScreen() override;
    void showBanner(const std::string& adUnitId, MediationBannerPosition position) override;
    void hideBanner(const std::string& adUnitId) override;

private:
    engine::GameObject* canvas();
    engine::GameObject* buildFullScreen(engine::Transform* parent);
    engine::GameObject* bannerStrip(MediationBannerPosition position);

    std::weak_ptr<LocalAdNetwork> network_;
    engine::Ref<engine::GameObject> canvas_, fullScreen_, top_, bottom_;
    std::map<std::string, MediationBannerPosition> bannerPositions_;
};

}  // namespace platform
