#pragma once
// Settings of the local stand-ins for the outside services, set by the program from its command
// line (or by tests) before start-up; an engine module so every engine has its own.
#include <memory>
#include <string>

#include "engine/core/EngineModule.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/IHouseAds.h"

namespace platform {

class ServiceSettings : public engine::EngineModule {
public:
    // Where the stand-ins keep their files ("<dataFolder>/analytics/..."); empty: the app's data path.
    std::string dataFolder;
    // --remote-config: a file path or an http(s) URL; empty: "<dataFolder>/remote-config.json" if present.
    std::string remoteConfig;
    // --ad-network: the local ad network's fill rate, latencies and injected failures.
    AdNetworkSettings ads;
    // Whether the mediation SDK has the local ad network behind it, or no network at all (nothing ever
    // fills, nothing is drawn).
    bool adNetwork = true;
    // What the local network's ads show (the game's own pictures); none: their cards carry no picture.
    std::shared_ptr<IHouseAds> houseAds;
};

}  // namespace platform

namespace platform {

// The folder the stand-ins write under: the settings' dataFolder, else the app's data path.
std::string serviceDataFolder();

}  // namespace platform
