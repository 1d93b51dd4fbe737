#include "sdk/SdkState.h"

#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"

namespace Tamber {

SdkState::SdkState() : config_(TamberConfig::defaults()) {}

// The analytics worker may still be calling back into this state: stop it before anything goes.
SdkState::~SdkState() {
    if (analytics) analytics->shutdown();
}

}  // namespace Tamber
