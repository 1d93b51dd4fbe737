#pragma once
// The SDK's static facade: start-up state (install time, initialised flag, A/B group) and the
// throttled logging calls that feed the analytics fan-out. Per-engine state lives in SdkState.
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/GameLoggerAdsState.h"
#include "sdk/GameLoggerAdsType.h"
#include "sdk/GameLoggerLevelPlayState.h"
#include "sdk/ParamList.h"

namespace Tamber {

class TamberSdk {
public:
    static constexpr const char* PREF_TIME_INSTALL = "pref_time_install";
    static constexpr float kLogThrottleSeconds = 3;

    static std::int64_t timeInstall();
    static bool isInitialized();
    static std::int32_t abTestId();
    static void SetAbTestId(std::int32_t id);

    // Called by the splash scene when it starts: install time, then the services in order (only
    // once a splash scene object exists). A failing service stops the ones after it.
    static void RuntimeInit();
    // The session-server logger's start-up, set by that logger's module; it may throw.
    static void setServerLoggerInit(std::function<void()> init);
    // The ads' start-up, the last service; the game's start-up sets it (none: no ads start).
    static void setAdsInit(std::function<void()> init);

    static void LogPlay(GameLoggerLevelPlayState state, const ParamList& keyValues = {});
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, const std::string& placement,
                       const ParamList& keyValues = {});
    static void LogIAP(double localizedPrice, const std::string& isoCurrencyCode);

private:
    static std::int64_t readInstallTime();
    static void startServices();
};

}  // namespace Tamber
