#pragma once
// Starts the attribution service from TamberConfig and sends its fixed ad and purchase events.
#include <string>

namespace platform {
class IAttributionService;
}

namespace Tamber {

class AttributionManager {
public:
    // Throws std::runtime_error when the app token or an ad event token is empty.
    static void Init();
    static void ShowInterstitial();
    static void ShowRewarded();
    static void CompleteRewarded();
    static void LogIAPRevenue(double localizedPrice, const std::string& isoCurrencyCode);

    // The engine's attribution service (the local stand-in unless one was installed).
    static platform::IAttributionService& service();
};

}  // namespace Tamber
