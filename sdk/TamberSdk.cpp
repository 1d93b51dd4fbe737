/*
 * Runs the SDK's start-up and routes game events to the fan-out, analytics and attribution.
 * RuntimeInit settles the install time and then starts the services, and isInitialized is set only
 * after the last of them returns. The Log calls do nothing until then. LogPlay and LogAds each
 * pass a throttle with its own clock in SdkState, while LogIAP has none.
 */
#include "sdk/TamberSdk.h"

#include <exception>

#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/AppUtils.h"
#include "sdk/AttributionManager.h"
#include "sdk/SdkState.h"
#include "sdk/SplashScene.h"
#include "sdk/TamberLogger.h"

namespace Tamber {

std::int64_t TamberSdk::timeInstall() {
    return SdkState::get().timeInstall;
}
bool TamberSdk::isInitialized() {
    return SdkState::get().isInitialized;
}
std::int32_t TamberSdk::abTestId() {
    return SdkState::get().abTestId;
}
void TamberSdk::SetAbTestId(std::int32_t id) {
    SdkState::get().abTestId = id;
}
void TamberSdk::setServerLoggerInit(std::function<void()> init) {
    SdkState::get().serverLoggerInit = std::move(init);
}
void TamberSdk::setAdsInit(std::function<void()> init) {
    SdkState::get().adsInit = std::move(init);
}

// Stored as a double so the whole seconds come back exact; the key and its float reading stay as before.
std::int64_t TamberSdk::readInstallTime() {
    const double stored = engine::Prefs::getDouble(PREF_TIME_INSTALL, 0);
    // Zero means nothing is stored yet, so the clock is read only on the first run and later runs
    // return the saved value.
    if (stored != 0) return static_cast<std::int64_t>(stored);
    // Whole seconds: 1700000000123 ms becomes 1700000000.
    const std::int64_t now = AppUtils::CurrentTimeMiliseconds() / 1000;
    engine::Prefs::setDouble(PREF_TIME_INSTALL, static_cast<double>(now));
    engine::Prefs::save();
    return now;
}

void TamberSdk::RuntimeInit() {
    SdkState& state = SdkState::get();
    state.timeInstall = readInstallTime();
    // The install time above is set even without a splash scene; only the services depend on one.
    if (!SplashScene::isInitialized()) return;
    startServices();
}

void TamberSdk::startServices() {
    SdkState& state = SdkState::get();
    try {
        if (state.serverLoggerInit) state.serverLoggerInit();
        // Throws when the app token or an ad event token is empty, which also skips analytics and
        // the ads.
        AttributionManager::Init();
        AnalyticsManager::Init();
        if (state.adsInit) state.adsInit();
        // An exception skips this line, so after a failed first start LogPlay, LogAds and LogIAP
        // send nothing.
        state.isInitialized = true;
    } catch (const std::exception& e) {
        // The splash still moves on, so the game stays playable without these services.
        engine::Log::error("TamberSdk: start-up stopped, later services not started: {}", e.what());
    }
}

namespace {

// The throttle shared by LogPlay and LogAds: true (and the clock moved) when 3 s have passed.
bool passThrottle(float& last) {
    // Unscaled time keeps the throttle independent of the game's time scale. The clocks start at
    // 0, so a call at 2 s is dropped, one at 3 s passes, one at 5 s is dropped and one at 6 s
    // passes. Dropped calls are not queued.
    float now = engine::Time::unscaledTime();
    if (now - last < TamberSdk::kLogThrottleSeconds) return false;
    last = now;
    return true;
}

void fanOut(const std::string& eventName, const ParamList& list) {
    if (TamberLogger::Instance)
        TamberLogger::Instance->Log(eventName, list);
    else
        engine::Log::warning("TamberSdk: no TamberLogger in the scene; {} not sent", eventName);
}

}  // namespace

void TamberSdk::LogPlay(GameLoggerLevelPlayState playState, const ParamList& keyValues) {
    SdkState& state = SdkState::get();
    // The initialised test comes first so that calls made before start-up do not move the clock.
    if (!state.isInitialized || !passThrottle(state.lastTimeLogPlay)) return;
    ParamList list = keyValues;
    // The pair goes after the caller's own, so keyValues must have even length: 3 entries plus 2
    // make 5, and hasPairs rejects the list.
    list.insert(list.end(), {std::string("state"), std::string(toText(playState))});
    fanOut("log_play", list);
}

void TamberSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState adsState, const std::string& placement,
                       const ParamList& keyValues) {
    SdkState& state = SdkState::get();
    // One clock covers all ad types and states, and a dropped call also skips the events further
    // down: after a SHOW at 10 s, a call at 12 s sends nothing.
    if (!state.isInitialized || !passThrottle(state.lastTimeLogAds)) return;
    ParamList list = keyValues;
    list.insert(list.end(), {std::string("type"), std::string(toText(adsType)), std::string("state"),
                             std::string(toText(adsState)), std::string("placement"), placement});
    // Without a TamberLogger this only warns; the analytics and attribution events below are still
    // sent.
    fanOut("log_ads", list);
    using T = GameLoggerAdsType;
    using S = GameLoggerAdsState;
    // Only these three combinations have events of their own; others, such as OPEN_ADS or any
    // FAIL, end with the fan-out.
    if (adsType == T::INTERSTITIAL && adsState == S::SHOW) {
        AnalyticsManager::Log("ad_show_interstitial");
        AttributionManager::ShowInterstitial();
    } else if (adsType == T::REWARDED && adsState == S::SHOW) {
        AnalyticsManager::Log("ad_show_rewarded");
        AttributionManager::ShowRewarded();
    } else if (adsType == T::REWARDED && adsState == S::COMPLETE) {
        AnalyticsManager::Log("ad_complete_rewarded");
        AttributionManager::CompleteRewarded();
    }
}

void TamberSdk::LogIAP(double localizedPrice, const std::string& isoCurrencyCode) {
    // Purchases go to attribution alone and do not pass through TamberLogger.
    if (isInitialized()) AttributionManager::LogIAPRevenue(localizedPrice, isoCurrencyCode);
}

}  // namespace Tamber
