#include "sdk/SdkState.h"

#include "engine/io/ApplicationInfo.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"

namespace Tamber {

// The data folder's owner is made first, so it outlives this state and the services' last writes.
SdkState::SdkState() : config_(TamberConfig::defaults()) {
    engine::Engine::current().get<engine::ApplicationInfo>();
}

// The analytics worker may still be calling back into this state: stop it before anything goes.
SdkState::~SdkState() {
    if (analytics) analytics->shutdown();
}

}  // namespace Tamber
