/*
 * Picks the SDK implementation from the adNetwork setting at the time of the call; the placement
 * hint is handed to the local network and dropped otherwise.
 */
#include "platform/ads/StandInMediation.h"

#include "engine/core/Engine.h"
#include "platform/ServiceSettings.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/ads/NoAdNetwork.h"

namespace platform {

std::shared_ptr<IMediationSdk> StandInMediation::create(std::function<std::string()> placementHint) {
    if (!engine::Engine::current().get<ServiceSettings>().adNetwork) return std::make_shared<NoAdNetwork>();
    auto network = LocalAdNetwork::create();
    network->setPlacementHint(std::move(placementHint));
    return network;
}

}  // namespace platform
