#pragma once
// The mediation SDK with no ad network behind it: it initialises, and every load, banner included,
// ends without fill a frame later, so nothing is ever ready and nothing is ever drawn.
#include <memory>

#include "platform/ads/IMediationSdk.h"

namespace platform {

class NoAdNetwork : public IMediationSdk, public std::enable_shared_from_this<NoAdNetwork> {
public:
    void setSdkKey(const std::string&) override {}
    void initializeSdk() override;

    void loadInterstitial(const std::string& id) override { noFill(interstitial, id); }
    bool isInterstitialReady(const std::string&) const override { return false; }
    void showInterstitial(const std::string& id) override { notReady(interstitial, id); }
    void loadRewarded(const std::string& id) override { noFill(rewarded, id); }
    bool isRewardedReady(const std::string&) const override { return false; }
    void showRewarded(const std::string& id) override { notReady(rewarded, id); }
    void loadAppOpen(const std::string& id) override { noFill(appOpen, id); }
    bool isAppOpenReady(const std::string&) const override { return false; }
    void showAppOpen(const std::string& id) override { notReady(appOpen, id); }

    void createBanner(const std::string& id, MediationBannerPosition) override { noFill(banner, id); }
    void setBannerBackgroundColor(const std::string&, engine::Color) override {}
    void showBanner(const std::string&) override {}
    void hideBanner(const std::string&) override {}
    bool isTablet() const override { return false; }

private:
    // Answers in the next frame, as a network does (never inside the caller's own call).
    void later(std::function<void(NoAdNetwork&)> fn);
    void noFill(MediationFormatEvents& events, const std::string& id);
    void notReady(MediationFormatEvents& events, const std::string& id);
};

}  // namespace platform
