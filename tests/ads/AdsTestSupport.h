#pragma once
// An SDK test engine with the fake mediation SDK under the ads facade.
#include "ads/AdsMediation.h"
#include "ads/AdsState.h"
#include "ads/TamberAdsSdk.h"
#include "platform/ads/FakeMediationSdk.h"
#include "sdk/TamberLogger.h"
#include "tests/sdk/SdkTestSupport.h"

namespace ads_test {

class AdsTest : public sdk_test::SdkTest {
protected:
    AdsTest() { Tamber::AdsState::get().mediationSdk = sdk; }
    const Tamber::TamberConfig& config() { return Tamber::TamberConfig::CONFIG(); }
    // Advances unscaled time by about `seconds`.
    void advance(double seconds) {
        double end = engine.time().unscaledTime + seconds;
        while (engine.time().unscaledTime < end - 1e-9) frames(1, 0.05);
    }
    // The facade initialised over the fake SDK, which then reports itself ready.
    void initAds() {
        Tamber::TamberAdsSdk::InitAds();
        sdk->sdkInitialized.raise();
    }
    // A fan-out with a recorder, and the SDK marked started.
    void startLogging() {
        auto* go = engine::GameObject::create("TamberLogger");
        go->addComponent<Tamber::TamberLogger>()->AddLogger(&recorder);
        state().isInitialized = true;
        state().analyticsInitialized = true;
    }
    std::size_t count(const std::string& call) {
        std::size_t n = 0;
        for (auto& c : sdk->calls) n += c == call;
        return n;
    }

    std::shared_ptr<platform::FakeMediationSdk> sdk = std::make_shared<platform::FakeMediationSdk>();
    sdk_test::RecordingLogger recorder;
};

}  // namespace ads_test
