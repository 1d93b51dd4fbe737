#pragma once
// Behaviour of the local ad network: fill rate, latencies, display lengths, injected failures.
// Set from the command line ("--ad-network fill=0.5,latency=1,failLoads=2") or by tests.
#include <string>
#include <string_view>

namespace platform {

struct AdNetworkSettings {
    double fillRate = 1.0;              // chance that a load fills
    double loadLatency = 0.8;           // seconds from a load request to its answer
    double initLatency = 0.2;           // seconds until the SDK reports itself initialised
    double interstitialCloseDelay = 2;  // the close button appears after this long
    double rewardedLength = 5;          // watched this long, a rewarded ad grants its reward
    double revenue = 0.0015;            // US dollars per impression
    int failLoads = 0;                  // the next N loads fail
    int failDisplays = 0;               // the next N shows fail to display
    bool tablet = false;

    // "key=value,key=value"; false (with *error) on an unknown key or a bad number.
    bool parse(std::string_view text, std::string* error);
};

}  // namespace platform
