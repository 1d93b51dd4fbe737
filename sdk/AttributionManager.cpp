/*
 * Gives access to the attribution service and sends the events whose tokens come from
 * TamberConfig. Init validates the settings and starts the service; the tracking methods then
 * build an event from a token and pass it on. The service itself is created on first request and
 * kept in SdkState.
 */
#include "sdk/AttributionManager.h"

#include <stdexcept>

#include "engine/io/Prefs.h"
#include "engine/log/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/attribution/LocalAttributionService.h"
#include "sdk/SdkState.h"
#include "sdk/TamberConfig.h"

namespace Tamber {

namespace {

constexpr const char* kDeviceIdPref = "attribution_device_id";

void trackToken(const std::string& token) {
    AttributionManager::service().trackEvent(platform::AttributionEvent(token));
}

}  // namespace

// An instance already in SdkState is used as it is; otherwise a local one is made, with its device
// id stored in Prefs through the two callbacks.
platform::IAttributionService& AttributionManager::service() {
    auto& state = SdkState::get();
    if (!state.attribution) {
        platform::LocalAttributionService::IdStore ids{
            [] { return engine::Prefs::getString(kDeviceIdPref, ""); },
            [](const std::string& id) {
                engine::Prefs::setString(kDeviceIdPref, id);
                // Saved at once, so a new id does not depend on some later save to survive a
                // restart.
                engine::Prefs::save();
            }};
        state.attribution = std::make_shared<platform::LocalAttributionService>(
            platform::serviceDataFolder() + "/analytics/attribution.jsonl", std::move(ids));
    }
    return *state.attribution;
}

void AttributionManager::Init() {
    engine::Log::info("AttributionManager: Init");
    const TamberConfig& c = TamberConfig::CONFIG();
    // One empty setting is enough to throw, before the service is started. Callers must be ready
    // for the exception, since nothing here catches it.
    if (c.attributionAppToken.empty() || c.attributionEventShowInterstitial.empty() ||
        c.attributionEventShowRewarded.empty() || c.attributionEventCompleteRewarded.empty())
        throw std::runtime_error(
            "AttributionManager: the attribution settings of TamberConfig must be filled in "
            "(attributionAppToken, "
            "attributionEventShowInterstitial, attributionEventShowRewarded, "
            "attributionEventCompleteRewarded)");
    service().start({c.attributionAppToken, platform::AttributionEnvironment::Production,
                     platform::AttributionLogLevel::Suppress});
}

void AttributionManager::ShowInterstitial() {
    trackToken(TamberConfig::CONFIG().attributionEventShowInterstitial);
}
void AttributionManager::ShowRewarded() {
    trackToken(TamberConfig::CONFIG().attributionEventShowRewarded);
}
void AttributionManager::CompleteRewarded() {
    trackToken(TamberConfig::CONFIG().attributionEventCompleteRewarded);
}

// Takes the price in the currency named by the ISO code; no conversion happens here.
void AttributionManager::LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode) {
    platform::AttributionEvent event(TamberConfig::CONFIG().attributionEventTokenIAP);
    event.setRevenue(localizedPrice, isoCurrencyCode);
    service().trackEvent(event);
}

}  // namespace Tamber
