#pragma once
// What the local ad network shows on screen; the UI version draws the house ads, tests use none.
#include <string>

#include "platform/ads/IMediationSdk.h"

namespace platform {

class LocalAdNetwork;

enum class LocalAdKind { Interstitial, Rewarded, AppOpen };

class IAdOverlay {
public:
    virtual ~IAdOverlay() = default;
    virtual void showFullScreen(LocalAdKind kind) = 0;
    virtual void hideFullScreen() = 0;
    virtual void showBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void hideBanner(const std::string& adUnitId) = 0;
};

}  // namespace platform
