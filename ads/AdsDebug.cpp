/*
 * Logs each ad request and, where there is a callback, runs it before returning, so callers carry
 * on at once; ShowAppOpen throws instead.
 */
#include "ads/AdsDebug.h"

#include <stdexcept>

#include "engine/log/Log.h"

namespace Tamber {

void AdsDebug::ShowAppOpen(std::function<void()>) {
    throw std::logic_error("AdsDebug: ShowAppOpen is not implemented");
}

void AdsDebug::ShowInterstitial(std::function<void()> onClosed) {
    engine::Log::info("Ads: Show interstitial called");
    if (onClosed) onClosed();
}

void AdsDebug::ShowRewarded(std::function<void(bool)> onRewarded) {
    engine::Log::info("Ads: Show reward called");
    // Reports true, so a rewarded request counts as earned.
    if (onRewarded) onRewarded(true);
}

void AdsDebug::ShowBanner() {
    engine::Log::info("Ads: Show banner called");
}
void AdsDebug::HideBanner() {
    engine::Log::info("Ads: Hide banner called");
}

}  // namespace Tamber
