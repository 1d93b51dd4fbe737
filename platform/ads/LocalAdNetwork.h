#pragma once
// The local stand-in for the ad mediation SDK: ads load after a latency (with a fill rate and
// injected failures), full-screen ads are shown through an overlay until closed, every shown ad
// pays a small fixed revenue. Runs on the main thread on the engine's unscaled clock.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/IAdOverlay.h"
#include "platform/ads/IMediationSdk.h"

namespace platform {

class LocalAdNetwork : public IMediationSdk, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    static constexpr const char* kNetworkName = "LocalNetwork";

    // With the engine's settings and the on-screen overlay of the settings' house ads.
    static std::shared_ptr<LocalAdNetwork> create();
    LocalAdNetwork(AdNetworkSettings settings, std::unique_ptr<IAdOverlay> overlay);

    void setSdkKey(const std::string& key) override { key_ = key; }
    void initializeSdk() override;

    void loadInterstitial(const std::string& id) override { load(id, LocalAdKind::Interstitial); }
    bool isInterstitialReady(const std::string& id) const override { return isReady(id); }
    void showInterstitial(const std::string& id) override { show(id, LocalAdKind::Interstitial); }
    void loadRewarded(const std::string& id) override { load(id, LocalAdKind::Rewarded); }
    bool isRewardedReady(const std::string& id) const override { return isReady(id); }
    void showRewarded(const std::string& id) override { show(id, LocalAdKind::Rewarded); }
    void loadAppOpen(const std::string& id) override { load(id, LocalAdKind::AppOpen); }
    bool isAppOpenReady(const std::string& id) const override { return isReady(id); }
    void showAppOpen(const std::string& id) override { show(id, LocalAdKind::AppOpen); }

    void createBanner(const std::string& id, MediationBannerPosition position) override;
    void setBannerBackgroundColor(const std::string& id, engine::Color color) override;
    void showBanner(const std::string& id) override;
    void hideBanner(const std::string& id) override;
    bool isTablet() const override { return settings_.tablet; }

    void setOverlay(std::unique_ptr<IAdOverlay> overlay) { overlay_ = std::move(overlay); }
    // The placement of the ad being shown, for the ad's records (the SDK itself is told none).
    void setPlacementHint(std::function<std::string()> hint) { placementHint_ = std::move(hint); }
    AdNetworkSettings& settings() { return settings_; }

    // The full-screen ad on screen, and what its overlay shows.
    bool showingFullScreen() const { return shown_.has_value(); }
    std::optional<LocalAdKind> shownKind() const;
    double shownSeconds() const;
    bool closable() const;
    // Rewarded: seconds left to watch (0 once earned).
    double rewardSecondsLeft() const;
    // Seconds until the close button appears (0 once it is there).
    double closeSecondsLeft() const;
    bool rewardEarned() const { return shown_ && shown_->rewarded; }
    // The close button: false (nothing happens) while it is not there yet.
    bool closeShownAd();
    bool bannerVisible(const std::string& id) const;

private:
    struct Unit {
        LocalAdKind kind = LocalAdKind::Interstitial;
        bool loading = false;
        bool ready = false;
    };
    struct Shown {
        std::string unit;
        LocalAdKind kind;
        MediationAdInfo info;
        double startedAt = 0;
        bool rewarded = false;
    };
    struct Banner {
        MediationBannerPosition position;
        bool loaded = false;
        bool visible = false;
    };

    MediationFormatEvents& eventsFor(LocalAdKind kind);
    static const char* formatName(LocalAdKind kind);
    void load(const std::string& id, LocalAdKind kind);
    void finishLoad(const std::string& id);
    bool isReady(const std::string& id) const;
    void show(const std::string& id, LocalAdKind kind);
    void displayBanner(const std::string& id);
    void after(double seconds, std::function<void(LocalAdNetwork&)> fn);
    bool fills();
    MediationAdInfo adInfo(const std::string& id, const char* format) const;
    static double now();

    AdNetworkSettings settings_;
    std::unique_ptr<IAdOverlay> overlay_;
    std::function<std::string()> placementHint_;
    std::string key_;
    std::map<std::string, Unit> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Shown> shown_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace platform
