#pragma once
// The static state of the SDK facades (TamberConfig, RemoteConfig, TamberSdk, AnalyticsManager,
// AttributionManager), held per engine so every test starts from the initial values. The facades
// forward here; game code uses the facades.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "sdk/RemoteConfig.h"
#include "sdk/TamberConfig.h"

namespace platform {
class IAnalyticsService;
class IAttributionService;
}  // namespace platform

namespace Tamber {

class SdkState : public engine::EngineModule {
public:
    SdkState();
    ~SdkState() override;
    static SdkState& get() { return engine::Engine::current().get<SdkState>(); }

    const TamberConfig& config() const { return config_; }
    void setConfig(TamberConfig config) { config_ = std::move(config); }
    const RemoteConfig& remote() const { return remote_; }
    void setRemote(RemoteConfig config) { remote_ = std::move(config); }

    // TamberSdk
    std::int64_t timeInstall = 0;
    bool isInitialized = false;
    std::int32_t abTestId = -1;
    float lastTimeLogAds = 0;
    float lastTimeLogPlay = 0;
    // SplashScene: a splash scene object has been created in this run.
    bool splashCreated = false;
    // The session-server logger's start-up (joins later); throws when it fails.
    std::function<void()> serverLoggerInit;
    // The ads' start-up, handed over by the game's start-up (the SDK sits below the ads).
    std::function<void()> adsInit;

    // AnalyticsManager: set from the service's worker thread, hence atomic.
    std::atomic<bool> analyticsInitialized{false};
    std::map<std::string, std::string> defaultConfig;

    // Services: tests install fakes before start-up; otherwise start-up makes the local stand-ins.
    std::shared_ptr<platform::IAttributionService> attribution;
    std::shared_ptr<platform::IAnalyticsService> analytics;

private:
    TamberConfig config_;
    RemoteConfig remote_;
};

}  // namespace Tamber
