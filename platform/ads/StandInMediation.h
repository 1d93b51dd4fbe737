#pragma once
// The mediation SDK the program runs on, as the engine's service settings choose it: the local ad
// network (drawing the game's house ads) or the SDK with no network behind it.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/IMediationSdk.h"

namespace platform {

class StandInMediation {
public:
    // placementHint names the placement of the full-screen ad being shown (for the network's records).
    static std::shared_ptr<IMediationSdk> create(std::function<std::string()> placementHint);
};

}  // namespace platform
