#pragma once
// The ads facade: owns the adapter, applies the caps (time since install, time since the last
// full-screen ad), the remove-ads and free-ads switches, and reports shown ads to analytics.
#include <functional>
#include <string>

#include "ads/AdsBannerPosition.h"
#include "engine/math/Vector2.h"
#include "sdk/ParamList.h"

namespace Tamber {

class IAdsManager;

class TamberAdsSdk {
public:
    static constexpr float kAppOpenGapSeconds = 30;  // fixed, not remotely tuned

    // Creates the adapter and the "TamberAppOpen" object.
    static void InitAds();
    static void SetRemoveAds(bool removeAds);
    static bool ShowInterstitial(const std::string& placement, const ParamList& parameters = {});
    static bool IsInterstitialOKToShow();
    static bool IsInterstitialReady();
    static void ShowRewarded(std::function<void(bool)> onReward, const std::string& placement,
                             const ParamList& parameters = {});
    static bool IsRewardedReady();
    static void ShowAppOpen(std::function<void()> actionComplete = nullptr);
    static void ShowBanner(AdsBannerPosition position);
    static bool IsBannerOKToShow();
    // Neither the free-ads nor the remove-ads switch keeps banners away in this run (the install cap
    // only delays them): screens keep the banner's strip free exactly then.
    static bool AreBannersOn();
    static void HideBanner();
    static void SetBannerPosition(AdsBannerPosition position);
    static engine::Vector2 GetBannerSize();

    static IAdsManager* adsManager();
    static float lastTimeShowInter();

private:
    static float timeSinceInstall();
    static float timeSinceLastFullScreen();
    static void markFullScreen();
};

}  // namespace Tamber
