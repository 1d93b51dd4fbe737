/*
 * Connects the ad interface to the mediation SDK through event handlers. The constructor registers
 * them and starts the SDK, and its initialized event then sets up interstitial, rewarded, banner
 * and app-open ads in turn. A Show call stores the caller's callback, which the matching hidden
 * event runs later; for interstitial and rewarded ads that event also loads the next ad. Failed
 * loads of those two formats go through scheduleRetry, each with its own counter and timer. Paid
 * events of all four formats end in OnAdRevenuePaidEvent.
 */
#include "ads/AdsMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AttributionManager.h"
#include "sdk/TamberConfig.h"

namespace Tamber {

namespace {
const TamberConfig& config() {
    return TamberConfig::CONFIG();
}
}  // namespace

double AdsMediation::retryDelay(int attempt) {
    // The cap on the exponent keeps the wait bounded: attempt 3 gives 8 seconds, while attempts 6
    // and 9 both give 64.
    return std::pow(2.0, std::min(6, attempt));
}

AdsMediation::AdsMediation(platform::IMediationSdk& sdk) : sdk_(sdk) {
    // An empty unit id means that banner is not configured. The flags are set before the SDK
    // starts because InitializeBanner reads them.
    hasTopBanner = !config().mediationBannerTop.empty();
    hasBottomBanner = !config().mediationBannerBottom.empty();
    // Handlers are added before initializeSdk, so an event raised during that call still finds
    // them.
    sdk_.sdkInitialized.add([this] { OnSdkInitialized(); });
    auto paid = [this](const std::string& id, const platform::MediationAdInfo& info) {
        OnAdRevenuePaidEvent(id, info);
    };
    sdk_.interstitial.revenuePaid.add(paid);
    sdk_.rewarded.revenuePaid.add(paid);
    sdk_.banner.revenuePaid.add(paid);
    sdk_.appOpen.revenuePaid.add(paid);
    sdk_.setSdkKey(config().mediationSdkKey);
    sdk_.initializeSdk();
}

void AdsMediation::OnSdkInitialized() {
    engine::Log::info("AdsMediation: mediation SDK initialised");
    InitializeInterstitial();
    InitializeRewarded();
    InitializeBanner();
    InitializeAppOpen();
}

// Kills a pending retry without running it: only one is ever pending per format.
void AdsMediation::scheduleRetry(int& attempt, engine::TimerHandle& pending, const char* format,
                                 platform::MediationErrorCode code, void (AdsMediation::*load)()) {
    // Counted before the delay is computed, so the first failure waits 2 seconds, not 1. The
    // caller's counter is changed through the reference, and a successful load sets it back to 0.
    ++attempt;
    double delay = retryDelay(attempt);
    engine::Log::info("AdsMediation: {} failed to load ({}); retrying in {}s", format, platform::toText(code),
                      delay);
    pending.cancel();
    // Unscaled time keeps the wait in real seconds even when game time is slowed or paused. The
    // member pointer lets one helper serve both formats.
    pending = engine::Engine::current().scheduler().after(
        delay, [this, load] { (this->*load)(); }, engine::TimeClock::Unscaled);
}

void AdsMediation::InitializeInterstitial() {
    auto& ev = sdk_.interstitial;
    // A loaded ad ends the run of failures, so the next failure starts again from the shortest
    // wait.
    ev.loaded.add(
        [this](const std::string&, const platform::MediationAdInfo&) { _interstitialRetryAttempt = 0; });
    ev.loadFailed.add([this](const std::string&, const platform::MediationErrorInfo& e) {
        scheduleRetry(_interstitialRetryAttempt, _tweenInterstitial, "Interstitial", e.code,
                      &AdsMediation::LoadInterstitial);
    });
    ev.displayFailed.add(
        [this](const std::string&, const platform::MediationErrorInfo& e, const platform::MediationAdInfo&) {
            engine::Log::info("AdsMediation: Interstitial failed to display ({}); loading the next",
                              platform::toText(e.code));
            // Loads at once, without a back-off and without touching the retry counter, because it
            // was the display that failed and not a load.
            LoadInterstitial();
        });
    ev.hidden.add([this](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: Interstitial hidden");
        // The caller is told before the next load begins. The callback stays stored until the next
        // ShowInterstitial replaces it.
        if (_onInterstitialClosed) _onInterstitialClosed();
        LoadInterstitial();
    });
    LoadInterstitial();
}

void AdsMediation::LoadInterstitial() {
    engine::Log::info("AdsMediation: loading Interstitial");
    sdk_.loadInterstitial(config().mediationInterstitial);
}

void AdsMediation::ShowInterstitial(std::function<void()> onClosed) {
    // Stored before the SDK is asked to show, so the hidden event finds this caller's callback and
    // not the previous one.
    _onInterstitialClosed = std::move(onClosed);
    sdk_.showInterstitial(config().mediationInterstitial);
}

void AdsMediation::InitializeRewarded() {
    auto& ev = sdk_.rewarded;
    ev.loaded.add(
        [this](const std::string&, const platform::MediationAdInfo&) { _rewardedRetryAttempt = 0; });
    ev.loadFailed.add([this](const std::string&, const platform::MediationErrorInfo& e) {
        scheduleRetry(_rewardedRetryAttempt, _tweenRewardedVideo, "Rewarded", e.code,
                      &AdsMediation::LoadRewarded);
    });
    ev.displayFailed.add(
        [this](const std::string&, const platform::MediationErrorInfo& e, const platform::MediationAdInfo&) {
            engine::Log::info("AdsMediation: Rewarded failed to display ({}); loading the next",
                              platform::toText(e.code));
            LoadRewarded();
        });
    ev.displayed.add([](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: Rewarded displayed");
    });
    ev.clicked.add([](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: Rewarded clicked");
    });
    ev.hidden.add([this](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: Rewarded hidden");
        // Passes on whether a reward arrived during this showing. An ad closed early leaves
        // _rewarded false, so the caller hears false. The result is read here, so the reward event
        // has to come before the hidden one to count.
        if (_onRewardedClosed) _onRewardedClosed(_rewarded);
        LoadRewarded();
    });
    ev.receivedReward.add(
        [this](const std::string&, const platform::MediationReward&, const platform::MediationAdInfo&) {
            engine::Log::info("Rewarded Video received reward");
            // Only noted here; the caller learns of it when the ad is hidden, once the game is
            // visible again.
            _rewarded = true;
        });
    LoadRewarded();
}

void AdsMediation::LoadRewarded() {
    engine::Log::info("AdsMediation: loading Rewarded");
    sdk_.loadRewarded(config().mediationRewarded);
}

void AdsMediation::ShowRewarded(std::function<void(bool)> onRewarded) {
    _onRewardedClosed = std::move(onRewarded);
    // Cleared for each showing, or a reward earned in the last one would also pay for an ad closed
    // early.
    _rewarded = false;
    sdk_.showRewarded(config().mediationRewarded);
}

void AdsMediation::InitializeBanner() {
    auto& ev = sdk_.banner;
    ev.loaded.add([this](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: banner loaded");
        if (_onBannerLoaded) _onBannerLoaded();
    });
    ev.loadFailed.add([](const std::string&, const platform::MediationErrorInfo& e) {
        engine::Log::info("AdsMediation: banner failed to load ({})", platform::toText(e.code));
    });
    ev.clicked.add([](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: banner clicked");
    });
    const std::string& bottom = config().mediationBannerBottom;
    const std::string& top = config().mediationBannerTop;
    // Each banner is created before its background is set and before it is hidden, since those
    // calls refer to it by its unit id.
    if (hasBottomBanner) sdk_.createBanner(bottom, platform::MediationBannerPosition::BottomCenter);
    if (hasTopBanner) sdk_.createBanner(top, platform::MediationBannerPosition::TopCenter);
    if (hasBottomBanner) sdk_.setBannerBackgroundColor(bottom, {0, 0, 0, 0});
    if (hasTopBanner) sdk_.setBannerBackgroundColor(top, {0, 0, 0, 0});
    _bannerID = bottom;
    // Banners start hidden and appear only on ShowBanner, which acts on _bannerID, the bottom one
    // unless SetBannerPosition changes it.
    if (hasBottomBanner) sdk_.hideBanner(bottom);
    if (hasTopBanner) sdk_.hideBanner(top);
}

void AdsMediation::SetBannerPosition(AdsBannerPosition position) {
    // Positions other than Top and Bottom leave the current choice as it was. This only selects
    // the unit for later calls; it neither shows nor hides a banner.
    if (position == AdsBannerPosition::Top)
        _bannerID = config().mediationBannerTop;
    else if (position == AdsBannerPosition::Bottom)
        _bannerID = config().mediationBannerBottom;
}

void AdsMediation::ShowBanner() {
    sdk_.showBanner(_bannerID);
}
void AdsMediation::HideBanner() {
    sdk_.hideBanner(_bannerID);
}
bool AdsMediation::IsRewardedReady() {
    return sdk_.isRewardedReady(config().mediationRewarded);
}
bool AdsMediation::IsInterstitialReady() {
    return sdk_.isInterstitialReady(config().mediationInterstitial);
}
engine::Vector2 AdsMediation::GetBannerSize() {
    // Fixed sizes by device class, the usual leaderboard and phone banner formats, not measured
    // from the loaded ad.
    return sdk_.isTablet() ? engine::Vector2{728, 90} : engine::Vector2{320, 50};
}

void AdsMediation::InitializeAppOpen() {
    const std::string& id = config().mediationAppOpen;
    // Without a unit id app-open ads are off: nothing is loaded and no handler is added.
    if (id.empty()) return;
    sdk_.loadAppOpen(id);
    sdk_.appOpen.hidden.add([this](const std::string&, const platform::MediationAdInfo&) {
        engine::Log::info("AdsMediation: app-open ad hidden");
        if (actionAppOpenClose) actionAppOpenClose();
    });
}

void AdsMediation::ShowAppOpen(std::function<void()> onClosed) {
    const std::string& id = config().mediationAppOpen;
    if (id.empty()) {
        // With app-open ads off the callback runs at once, so a caller waiting for the ad to close
        // can go on.
        if (onClosed) onClosed();
        return;
    }
    if (!sdk_.isAppOpenReady(id)) {
        sdk_.loadAppOpen(id);
        return;
    }
    actionAppOpenClose = std::move(onClosed);
    sdk_.showAppOpen(id);
}

void AdsMediation::OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::MediationAdInfo& info) {
    // One paid impression is reported twice, to analytics as an event and to attribution as a
    // revenue record, with the same amount in USD.
    AnalyticsManager::service().logEvent("ad_impression", {{"ad_platform", std::string(kPlatformName)},
                                                           {"ad_source", info.networkName},
                                                           {"ad_unit_name", adUnitId},
                                                           {"ad_format", info.adFormat},
                                                           {"value", info.revenue},
                                                           {"currency", std::string("USD")}});
    platform::AdRevenueRecord record(kAttributionSource);
    record.setRevenue(info.revenue, "USD");
    record.network = info.networkName;
    record.adUnit = adUnitId;
    record.placement = info.placement;
    AttributionManager::service().trackAdRevenue(record);
}

}  // namespace Tamber
