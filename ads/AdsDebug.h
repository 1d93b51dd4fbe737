#pragma once
// An adapter without any SDK, for running without ads: everything is ready and completes at once.
#include "ads/IAdsManager.h"

namespace Tamber {

class AdsDebug : public IAdsManager {
public:
    void ConstructPaidCallback(std::function<void(std::int64_t, std::string)>) override {}
    void ConstructBannerLoadedCallback(std::function<void()>) override {}
    // Not supported: throws std::logic_error.
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowRewarded(std::function<void(bool)> onRewarded) override;
    void SetBannerPosition(AdsBannerPosition) override {}
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedReady() override { return true; }
    bool IsInterstitialReady() override { return true; }
    engine::Vector2 GetBannerSize() override { return {0, 0}; }
};

}  // namespace Tamber
