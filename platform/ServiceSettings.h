#pragma once
// Settings of the local stand-ins for the outside services, set by the program from its command
// line (or by tests) before start-up; an engine module so every engine has its own.
#include <string>

#include "engine/core/EngineModule.h"
#include "platform/ads/AdNetworkSettings.h"

namespace platform {

class ServiceSettings : public engine::EngineModule {
public:
    // Where the stand-ins keep their files ("<dataFolder>/analytics/..."); empty: the app's data path.
    std::string dataFolder;
    // --remote-config: a file path or an http(s) URL; empty: "<dataFolder>/remote-config.json" if present.
    std::string remoteConfig;
    // --ad-network: the local ad network's fill rate, latencies and injected failures.
    AdNetworkSettings ads;
};

}  // namespace platform

namespace platform {

// The folder the stand-ins write under: the settings' dataFolder, else the app's data path.
std::string serviceDataFolder();

}  // namespace platform
