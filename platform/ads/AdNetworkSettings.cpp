/*
 * Reads a comma-separated list of key=value pairs into the settings. The values go into a copy
 * that replaces the object only after the whole text is accepted, so a rejected text leaves the
 * earlier settings as they were.
 */
#include "platform/ads/AdNetworkSettings.h"

#include "engine/io/NumberText.h"

namespace platform {

bool AdNetworkSettings::parse(std::string_view text, std::string* error) {
    AdNetworkSettings next = *this;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        // The rest turns empty after the last item, which ends the loop. A trailing comma is
        // therefore accepted, while an empty item between two commas fails for want of '='.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        std::size_t eq = item.find('=');
        std::string_view key = item.substr(0, eq);
        double v = 0;
        if (eq == std::string_view::npos || !engine::parseNumber(item.substr(eq + 1), v) || v < 0) {
            if (error) *error = "bad ad network setting '" + std::string(item) + "'";
            return false;
        }
        // A fill above 1 is capped, so 3 becomes 1; the two counts drop fractions, so 2.7 becomes
        // 2.
        if (key == "fill")
            next.fillRate = v > 1 ? 1 : v;
        else if (key == "latency")
            next.loadLatency = v;
        else if (key == "init")
            next.initLatency = v;
        else if (key == "close")
            next.interstitialCloseDelay = v;
        else if (key == "rewarded")
            next.rewardedLength = v;
        else if (key == "revenue")
            next.revenue = v;
        else if (key == "failLoads")
            next.failLoads = static_cast<int>(v);
        else if (key == "failDisplays")
            next.failDisplays = static_cast<int>(v);
        else if (key == "tablet")
            next.tablet = v != 0;
        else {
            if (error) *error = "unknown ad network setting '" + std::string(key) + "'";
            return false;
        }
    }
    *this = next;
    return true;
}

}  // namespace platform
