/*
 * Stands in for the mediation SDK by writing requests down as text and answering queries from
 * public fields that a test fills in. Nothing links the two: a load does not make an ad ready, and
 * a show does not use one up.
 */
#pragma once
// A scriptable mediation SDK for tests: records every call; the test raises the events itself.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/IMediationSdk.h"

namespace platform {

class FakeMediationSdk : public IMediationSdk {
public:
    // Kept in its field and not added to calls, so a check on the recorded calls does not see it.
    void setSdkKey(const std::string& key) override { sdkKey = key; }
    void initializeSdk() override { calls.push_back("initialize"); }

    void loadInterstitial(const std::string& id) override { calls.push_back("loadInterstitial " + id); }
    // The three ready queries share one set, so an id placed there counts as ready for
    // interstitial, rewarded and app-open alike.
    bool isInterstitialReady(const std::string& id) const override { return ready.count(id) > 0; }
    void showInterstitial(const std::string& id) override { calls.push_back("showInterstitial " + id); }
    void loadRewarded(const std::string& id) override { calls.push_back("loadRewarded " + id); }
    bool isRewardedReady(const std::string& id) const override { return ready.count(id) > 0; }
    void showRewarded(const std::string& id) override { calls.push_back("showRewarded " + id); }
    void loadAppOpen(const std::string& id) override { calls.push_back("loadAppOpen " + id); }
    bool isAppOpenReady(const std::string& id) const override { return ready.count(id) > 0; }
    void showAppOpen(const std::string& id) override { calls.push_back("showAppOpen " + id); }

    void createBanner(const std::string& id, MediationBannerPosition p) override {
        calls.push_back(std::string("createBanner ") + id +
                        (p == MediationBannerPosition::TopCenter ? " top" : " bottom"));
    }
    void setBannerBackgroundColor(const std::string& id, engine::Color c) override {
        // Reads "clear" only when all four components are exactly zero; a transparent white is
        // recorded as "other".
        calls.push_back("bannerColor " + id +
                        (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0 ? " clear" : " other"));
    }
    void showBanner(const std::string& id) override { calls.push_back("showBanner " + id); }
    void hideBanner(const std::string& id) override { calls.push_back("hideBanner " + id); }
    bool isTablet() const override { return tablet; }

    // Calls whose text starts with prefix.
    std::vector<std::string> callsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the text. An empty
        // prefix returns every call.
        for (const auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    std::string sdkKey;
    // In the order made, as the call's name, a space and the ad unit id; "initialize" stands
    // alone.
    std::vector<std::string> calls;
    std::set<std::string> ready;
    bool tablet = false;
};

}  // namespace platform
