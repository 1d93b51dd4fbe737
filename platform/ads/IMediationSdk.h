#pragma once
// The ad mediation SDK as the ads adapter needs it: a key and initialisation, per-format events,
// load/show/ready by ad unit id, banners at top- or bottom-centre, and the tablet question.
// Events are delivered on the engine's main thread.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace platform {

enum class MediationErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};
const char* toText(MediationErrorCode code);

struct MediationErrorInfo {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
};

struct MediationAdInfo {
    std::string adUnitId;
    std::string adFormat;  // "INTER", "REWARDED", "BANNER", "APPOPEN"
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

enum class MediationBannerPosition { TopCenter, BottomCenter };

// Handlers added to an event stay for the SDK's life; raise() calls them in order.
template <typename... Args>
class MediationEvent {
public:
    void add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void raise(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy) h(args...);
    }
    std::size_t size() const { return handlers_.size(); }

private:
    std::vector<std::function<void(Args...)>> handlers_;
};

// One format's events (a banner never raises displayed, hidden or reward).
struct MediationFormatEvents {
    MediationEvent<const std::string&, const MediationAdInfo&> loaded;
    MediationEvent<const std::string&, const MediationErrorInfo&> loadFailed;
    MediationEvent<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> displayFailed;
    MediationEvent<const std::string&, const MediationAdInfo&> displayed;
    MediationEvent<const std::string&, const MediationAdInfo&> clicked;
    MediationEvent<const std::string&, const MediationAdInfo&> hidden;
    MediationEvent<const std::string&, const MediationReward&, const MediationAdInfo&> receivedReward;
    MediationEvent<const std::string&, const MediationAdInfo&> revenuePaid;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void setSdkKey(const std::string& key) = 0;
    // No ad unit list; raises sdkInitialized once.
    virtual void initializeSdk() = 0;
    MediationEvent<> sdkInitialized;

    MediationFormatEvents interstitial, rewarded, banner, appOpen;

    virtual void loadInterstitial(const std::string& adUnitId) = 0;
    virtual bool isInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void showInterstitial(const std::string& adUnitId) = 0;
    virtual void loadRewarded(const std::string& adUnitId) = 0;
    virtual bool isRewardedReady(const std::string& adUnitId) const = 0;
    virtual void showRewarded(const std::string& adUnitId) = 0;
    virtual void loadAppOpen(const std::string& adUnitId) = 0;
    virtual bool isAppOpenReady(const std::string& adUnitId) const = 0;
    virtual void showAppOpen(const std::string& adUnitId) = 0;

    virtual void createBanner(const std::string& adUnitId, MediationBannerPosition position) = 0;
    virtual void setBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void showBanner(const std::string& adUnitId) = 0;
    virtual void hideBanner(const std::string& adUnitId) = 0;

    virtual bool isTablet() const = 0;
};

}  // namespace platform
