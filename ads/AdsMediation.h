#pragma once
// The production adapter over the mediation SDK: keeps one interstitial and one rewarded ad
// loaded (retrying failed loads with an exponential back-off in real time), creates the banners,
// loads and shows app-open ads, and reports every paid impression to analytics and attribution.
#include <string>

#include "ads/IAdsManager.h"
#include "engine/time/TimerHandle.h"
#include "platform/ads/IMediationSdk.h"

namespace Tamber {

class AdsMediation : public IAdsManager {
public:
    static constexpr const char* kPlatformName = "LocalAdNetwork";  // "ad_platform" of ad_impression
    static constexpr const char* kAttributionSource = "local_ad_network";

    explicit AdsMediation(platform::IMediationSdk& sdk);

    void ConstructPaidCallback(std::function<void(std::int64_t, std::string)>) override {}
    void ConstructBannerLoadedCallback(std::function<void()> onLoaded) override {
        _onBannerLoaded = std::move(onLoaded);
    }
    void ShowAppOpen(std::function<void()> onClosed) override;
    void ShowInterstitial(std::function<void()> onClosed) override;
    void ShowRewarded(std::function<void(bool)> onRewarded) override;
    void SetBannerPosition(AdsBannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    bool IsRewardedReady() override;
    bool IsInterstitialReady() override;
    engine::Vector2 GetBannerSize() override;

    bool hasTopBanner = false;
    bool hasBottomBanner = false;
    std::function<void()> actionAppOpenClose;

    // Seconds before the next load after `attempt` failures in a row: 2, 4, ... 64.
    static double retryDelay(int attempt);
    int interstitialRetryAttempt() const { return _interstitialRetryAttempt; }
    int rewardedRetryAttempt() const { return _rewardedRetryAttempt; }
    const std::string& bannerID() const { return _bannerID; }

private:
    void OnSdkInitialized();
    void InitializeInterstitial();
    void LoadInterstitial();
    void InitializeRewarded();
    void LoadRewarded();
    void InitializeBanner();
    void InitializeAppOpen();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::MediationAdInfo& info);
    void scheduleRetry(int& attempt, engine::TimerHandle& pending, const char* format,
                       platform::MediationErrorCode code, void (AdsMediation::*load)());

    platform::IMediationSdk& sdk_;
    int _interstitialRetryAttempt = 0;
    int _rewardedRetryAttempt = 0;
    std::string _bannerID;
    engine::TimerHandle _tweenInterstitial;
    engine::TimerHandle _tweenRewardedVideo;
    bool _rewarded = false;
    std::function<void()> _onInterstitialClosed;
    std::function<void(bool)> _onRewardedClosed;
    std::function<void()> _onBannerLoaded;
};

}  // namespace Tamber
