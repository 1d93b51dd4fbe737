/*
 * Owns access to the analytics service and carries its start-up through to a loaded RemoteConfig.
 * Init checks dependencies, marks analytics as ready, logs the login event, then applies settings,
 * sets defaults and fetches; the final step is posted to the main thread, where LoadRemoteConfig
 * builds the record. The service and the ready flag live in SdkState, which the static methods
 * share. The typed getters ask the service directly and do not go through the record.
 */
#include "sdk/AnalyticsManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "platform/ServiceSettings.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/analytics/RemoteConfigSources.h"
#include "sdk/RemoteConfig.h"
#include "sdk/SdkState.h"

namespace Tamber {

// Creates the local service on first use unless SdkState already holds one, so a service installed
// earlier wins. SdkState keeps ownership; callers get a reference only.
platform::IAnalyticsService& AnalyticsManager::service() {
    auto& state = SdkState::get();
    if (!state.analytics) {
        std::string folder = platform::serviceDataFolder();
        auto& settings = engine::Engine::current().get<platform::ServiceSettings>();
        state.analytics = std::make_shared<platform::LocalAnalyticsService>(
            folder + "/analytics/events.jsonl",
            platform::makeRemoteConfigSource(settings.remoteConfig, folder));
    }
    return *state.analytics;
}

bool AnalyticsManager::analyticsInitialized() {
    return SdkState::get().analyticsInitialized.load();
}

void AnalyticsManager::Init() {
    engine::Log::info("AnalyticsManager: Init, checking dependencies");
    SdkState& state = SdkState::get();
    platform::IAnalyticsService& svc = service();
    // Fetched here and captured as a pointer, so the callbacks on the worker thread need not look
    // up the current engine.
    engine::MainThreadQueue* mainThread = &engine::Engine::current().mainThread();
    try {
        svc.checkAndFixDependencies([&state, &svc, mainThread](platform::DependencyStatus status) {
            engine::Log::info("AnalyticsManager: dependency status {}", platform::toText(status));
            if (status != platform::DependencyStatus::Available) {
                state.analyticsInitialized = false;
                engine::Log::error("AnalyticsManager: could not resolve all dependencies: {}",
                                   platform::toText(status));
                return;
            }
            state.analyticsInitialized = true;
            svc.logEvent(svc.loginEventName());  // EventLogin, on the worker thread as the service reports
            engine::Log::info("AnalyticsManager: fetching remote config");
            // Each step starts in the completion callback of the one before, which keeps the order
            // settings, defaults, fetch without blocking the caller.
            svc.setConfigSettings({10000, 1000}, [&svc, mainThread] {
                svc.setDefaults({}, [&svc, mainThread] {
                    svc.fetchAndActivate(
                        [mainThread](bool) { mainThread->post([] { LoadRemoteConfig(); }); });
                });
            });
        });
    } catch (const std::exception& e) {
        // A failure thrown while starting the service ends here as a log line, so Init returns
        // normally to its caller.
        engine::Log::error("AnalyticsManager: cannot start the analytics service: {}", e.what());
    }
}

void AnalyticsManager::EventLogin() {
    platform::IAnalyticsService& svc = service();
    svc.logEvent(svc.loginEventName());
}

void AnalyticsManager::Log(const std::string& key) {
    // Events logged before the dependency check has succeeded are dropped, not queued.
    if (!analyticsInitialized()) return;
    service().logEvent(key, {{"success", std::int64_t{1}}});
}

void AnalyticsManager::LoadRemoteConfig() {
    platform::IAnalyticsService& svc = service();
    auto keys = svc.activeKeys();
    if (!keys) return;
    std::map<std::string, std::string> values;
    // A key whose text cannot be read stays in the map with an empty value.
    for (const std::string& key : *keys) values[key] = svc.getString(key).value_or("");
    std::string error;
    auto record = RemoteConfig::fromMap(values, &error);
    if (!record) {
        engine::Log::error("LoadRemoteConfig failed: {}; the previous values stay", error);
        return;
    }
    RemoteConfig::setCONFIG(*record);
    // Invalid UTF-8 in a remote value is replaced in the output; the default strict handler would
    // throw here.
    engine::Log::info("LoadRemoteConfig Complete: {}",
                      record->toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// An active but empty value gives def at once. Only a key the service does not have falls back to
// SdkState's defaultConfig, and then to def.
std::string AnalyticsManager::GetStringValueConfig(const std::string& key, const std::string& def) {
    auto text = service().getString(key);
    if (text) return text->empty() ? def : *text;
    const auto& fallback = SdkState::get().defaultConfig;
    auto it = fallback.find(key);
    return it != fallback.end() ? it->second : def;
}

// Unlike the string getter, this and the two below skip defaultConfig and go straight to def.
std::int32_t AnalyticsManager::GetIntValueConfig(const std::string& key, std::int32_t def) {
    auto v = service().getInt64(key);
    return v ? static_cast<std::int32_t>(*v) : def;
}

bool AnalyticsManager::GetBoolValueConfig(const std::string& key, bool def) {
    return service().getBool(key).value_or(def);
}

float AnalyticsManager::GetFloatValueConfig(const std::string& key, float def) {
    auto v = service().getDouble(key);
    return v ? static_cast<float>(*v) : def;
}

}  // namespace Tamber
