#pragma once
// The static state of the ads facade, held per engine so every test starts fresh.
#include <memory>
#include <string>

#include "ads/IAdsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "platform/ads/IMediationSdk.h"

namespace Tamber {

class AdsState : public engine::EngineModule {
public:
    static AdsState& get() { return engine::Engine::current().get<AdsState>(); }

    // The SDK under the adapter: tests install a fake before InitAds; otherwise the one the engine's
    // service settings choose (the local network, or none behind it).
    std::shared_ptr<platform::IMediationSdk> mediationSdk;
    std::unique_ptr<IAdsManager> s_adsManager;  // after the SDK: it goes first
    float s_lastTimeShowInter = -1000;
    bool _isRemoveAds = false;
    // The placement of the full-screen ad being asked for (the local network shows it).
    std::string currentPlacement;
};

}  // namespace Tamber
