/*
 * Stands between the game and the ad adapter: it logs each request, decides whether it may go
 * through, forwards it and keeps the time of the last full-screen ad. Interstitial, rewarded and
 * app-open ads all set that one clock, so any of them can hold back a following interstitial or
 * app-open ad; rewarded ads set it without waiting for it. InitAds must come first, as there is no
 * adapter to forward to until then. The state lives in the current engine's AdsState, so these
 * static methods keep nothing of their own.
 */
#include "ads/TamberAdsSdk.h"

#include <nlohmann/json.hpp>

#include "ads/AdsMediation.h"
#include "ads/AdsState.h"
#include "ads/TamberAppOpenManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/ads/StandInMediation.h"
#include "sdk/AppUtils.h"
#include "sdk/RemoteConfig.h"
#include "sdk/TamberConfig.h"
#include "sdk/TamberSdk.h"

namespace Tamber {

namespace {

// An operation that forwards to the adapter before InitAds is a logged no-op, not a crash.
IAdsManager* adapter(const char* operation) {
    // AdsState owns the adapter and InitAds replaces it, so use this pointer within the call and
    // don't store it.
    IAdsManager* m = AdsState::get().s_adsManager.get();
    if (!m) engine::Log::warning("TamberAdsSdk: {} before InitAds; ignored", operation);
    return m;
}

// Every request as it reaches the facade, at debug level: what a run asked for, shown or not.
void logRequest(const char* kind, const std::string& placement, const ParamList& parameters) {
    engine::Log::debug("ads: {} '{}' {}", kind, placement, paramsToJson(parameters).dump());
}

void logNotEnough(float elapsed) {
    engine::Log::info("Interstitial not show: Time diff to last interstitial show time is not enough {}s",
                      elapsed);
}

}  // namespace

IAdsManager* TamberAdsSdk::adsManager() {
    return AdsState::get().s_adsManager.get();
}
float TamberAdsSdk::lastTimeShowInter() {
    return AdsState::get().s_lastTimeShowInter;
}
float TamberAdsSdk::timeSinceInstall() {
    return static_cast<float>(AppUtils::CurrentTimeSeconds() - TamberSdk::timeInstall());
}
// The stored time starts at -1000, so 5 s into a run this gives 1005 s and the 30 s app-open gap
// does not hold back a first ad.
float TamberAdsSdk::timeSinceLastFullScreen() {
    return engine::Time::unscaledTime() - AdsState::get().s_lastTimeShowInter;
}
void TamberAdsSdk::markFullScreen() {
    AdsState::get().s_lastTimeShowInter = engine::Time::unscaledTime();
}

void TamberAdsSdk::InitAds() {
    AdsState& state = AdsState::get();
    // The SDK must exist before the adapter, which is built on a reference to it. One that is
    // already installed is kept. The lambda looks the placement up when it is called, so it gives
    // the ad being asked for then, not the one at start-up.
    if (!state.mediationSdk)
        state.mediationSdk =
            platform::StandInMediation::create([] { return AdsState::get().currentPlacement; });
    state.s_adsManager = std::make_unique<AdsMediation>(*state.mediationSdk);
    engine::GameObject::create("TamberAppOpen")->addComponent<TamberAppOpenManager>();
}

void TamberAdsSdk::SetRemoveAds(bool removeAds) {
    AdsState::get()._isRemoveAds = removeAds;
}

// True means the ad was handed to the adapter, or that free ads is on and nothing was shown. The
// cheaper switches and time caps are checked before the adapter is asked.
bool TamberAdsSdk::ShowInterstitial(const std::string& placement, const ParamList& parameters) {
    logRequest("interstitial", placement, parameters);
    if (TamberConfig::CONFIG().freeAds) return true;
    if (AdsState::get()._isRemoveAds) return false;
    if (!IsInterstitialOKToShow()) return false;
    IAdsManager* m = adapter("ShowInterstitial");
    if (!m || !m->IsInterstitialReady()) return false;
    TamberSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement, parameters);
    // The clock is set now and again when the adapter calls back. For a request at 100 s and a
    // callback at 120 s, the next gap counts from 120.
    markFullScreen();
    AdsState::get().currentPlacement = placement;
    m->ShowInterstitial([] { markFullScreen(); });
    return true;
}

bool TamberAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& rc = RemoteConfig::CONFIG();
    if (rc.timeStartToShowInterstitial > timeSinceInstall()) return false;
    float elapsed = timeSinceLastFullScreen();
    // The gap itself is enough: with 60 s configured, 45 s elapsed is refused and 60 s passes.
    if (rc.timeBetweenShowInterstitial > elapsed) {
        logNotEnough(elapsed);
        return false;
    }
    return true;
}

// Tells only whether the adapter has an ad; the switches and time caps are left to
// ShowInterstitial.
bool TamberAdsSdk::IsInterstitialReady() {
    IAdsManager* m = adapter("IsInterstitialReady");
    return m && m->IsInterstitialReady();
}

bool TamberAdsSdk::IsRewardedReady() {
    IAdsManager* m = adapter("IsRewardedReady");
    return m && m->IsRewardedReady();
}

// With free ads on, or with no ad ready, onReward runs before this method returns, so callers must
// have their state in place before the call. An empty onReward is accepted.
void TamberAdsSdk::ShowRewarded(std::function<void(bool)> onReward, const std::string& placement,
                                const ParamList& parameters) {
    logRequest("rewarded", placement, parameters);
    if (TamberConfig::CONFIG().freeAds) {
        if (onReward) onReward(true);
        return;
    }
    IAdsManager* m = adapter("ShowRewarded");
    if (!m || !m->IsRewardedReady()) {
        if (onReward) onReward(false);
        return;
    }
    TamberSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
    markFullScreen();
    AdsState::get().currentPlacement = placement;
    // The captures are copies because the callback may run after this call has returned, when the
    // caller's placement and parameters may be gone.
    m->ShowRewarded([onReward, placement, parameters](bool success) {
        TamberSdk::LogAds(GameLoggerAdsType::REWARDED,
                          success ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL, placement,
                          parameters);
        if (onReward) onReward(success);
        markFullScreen();
    });
}

void TamberAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
    logRequest("app-open", "AppOpen", {});
    if (RemoteConfig::CONFIG().timeStartToShowAppOpen > timeSinceInstall()) {
        if (actionComplete) actionComplete();
        return;
    }
    float elapsed = timeSinceLastFullScreen();
    // An elapsed time of 29.9 s is refused and 30 s passes. A refusal still runs actionComplete at
    // once, so the caller can carry on without an ad.
    if (elapsed < kAppOpenGapSeconds) {
        logNotEnough(elapsed);
        if (actionComplete) actionComplete();
        return;
    }
    markFullScreen();
    AdsState::get().currentPlacement = "AppOpen";
    if (IAdsManager* m = adsManager()) {
        m->ShowAppOpen([actionComplete] {
            if (actionComplete) actionComplete();
            markFullScreen();
        });
    }
}

void TamberAdsSdk::ShowBanner(AdsBannerPosition position) {
    logRequest("banner", std::to_string(static_cast<int>(position)), {});
    if (TamberConfig::CONFIG().freeAds || !IsBannerOKToShow()) return;
    IAdsManager* m = adapter("ShowBanner");
    if (!m) return;
    // The position goes first, so the banner comes up in its place.
    m->SetBannerPosition(position);
    m->ShowBanner();
}

bool TamberAdsSdk::AreBannersOn() {
    return !TamberConfig::CONFIG().freeAds && !AdsState::get()._isRemoveAds;
}

// Banners wait only for the install cap, not for the gap between full-screen ads. With a cap of
// 120 s, they are allowed from 120 s on.
bool TamberAdsSdk::IsBannerOKToShow() {
    if (AdsState::get()._isRemoveAds) return false;
    return timeSinceInstall() >= RemoteConfig::CONFIG().timeStartToShowBanner;
}

void TamberAdsSdk::HideBanner() {
    logRequest("hide-banner", "", {});
    if (IAdsManager* m = adapter("HideBanner")) m->HideBanner();
}

void TamberAdsSdk::SetBannerPosition(AdsBannerPosition position) {
    if (IAdsManager* m = adapter("SetBannerPosition")) m->SetBannerPosition(position);
}

// Gives a zero size before InitAds, so layout code can use the result without a check of its own.
engine::Vector2 TamberAdsSdk::GetBannerSize() {
    IAdsManager* m = adapter("GetBannerSize");
    return m ? m->GetBannerSize() : engine::Vector2{0, 0};
}

}  // namespace Tamber
