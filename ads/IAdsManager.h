/*
 * Sets the contract between the ads facade and an ad network adapter. The facade asks for
 * readiness before an interstitial or rewarded show, and the outcome comes back through the
 * callback given to that call. SetBannerPosition() goes before ShowBanner() to choose the place.
 */
#pragma once
// The ads facade's adapter: one object that loads and shows the four ad formats.
#include <cstdint>
#include <functional>
#include <string>

#include "ads/AdsBannerPosition.h"
#include "engine/math/Vector2.h"

namespace Tamber {

class IAdsManager {
public:
    // Virtual because AdsState deletes its adapter through a unique_ptr to this base.
    virtual ~IAdsManager() = default;
    virtual void ConstructPaidCallback(std::function<void(std::int64_t, std::string)> onPaid) = 0;
    virtual void ConstructBannerLoadedCallback(std::function<void()> onLoaded) = 0;
    virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
    virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
    virtual void ShowRewarded(std::function<void(bool)> onRewarded) = 0;
    virtual void SetBannerPosition(AdsBannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsRewardedReady() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual engine::Vector2 GetBannerSize() = 0;
};

}  // namespace Tamber
