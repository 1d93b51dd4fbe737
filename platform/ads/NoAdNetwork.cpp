/*
 * Answers SDK calls with failure events instead of ads: loads fail through a task put off by
 * later, while shows fail at once, inside the call. Initialisation still succeeds, so start-up
 * code waiting for it can go on.
 */
#include "platform/ads/NoAdNetwork.h"

#include "engine/core/Engine.h"

namespace platform {

void NoAdNetwork::later(std::function<void(NoAdNetwork&)> fn) {
    std::weak_ptr<NoAdNetwork> self = shared_from_this();
    engine::Engine::current().scheduler().after(
        0,
        [self, fn = std::move(fn)] {
            if (auto s = self.lock()) fn(*s);
        },
        engine::TimeClock::Unscaled);
}

void NoAdNetwork::initializeSdk() {
    later([](NoAdNetwork& n) { n.sdkInitialized.raise(); });
}

void NoAdNetwork::noFill(MediationFormatEvents& events, const std::string& id) {
    // The reference points into this object's own events, and later runs the task only while the
    // object is alive.
    later([&events, id](NoAdNetwork&) {
        events.loadFailed.raise(id, {MediationErrorCode::NoFill, "no ad network"});
    });
}

// Only reached when a caller shows without asking whether the ad is ready.
void NoAdNetwork::notReady(MediationFormatEvents& events, const std::string& id) {
    events.displayFailed.raise(id, {MediationErrorCode::FullscreenAdNotReady, "no ad network"},
                               {id, "", "", "", 0});
}

}  // namespace platform
