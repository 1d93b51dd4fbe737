/*
 * Produces the deployment record by laying key=value text over the build's defaults, and keeps the
 * current one in the engine's SdkState. The RuntimeInit variants obtain the text, parse turns it
 * into a record through fromMap, and setCONFIG replaces the old record as a whole. The field table
 * gives fromMap and toJson the same key names.
 */
#include "sdk/TamberConfig.h"

#include <nlohmann/json.hpp>

#include "BuildConfig.h"
#include "engine/log/Log.h"
#include "sdk/ResourceText.h"
#include "sdk/SdkState.h"
#include "sdk/TextConvert.h"

namespace Tamber {

namespace {

// Add each new field here as well as in the class; without its entry a key in the resource is
// treated as unknown and toJson omits the field.
template <typename C, typename F>
void forEachField(C& c, F&& f) {
    f("tamberAppId", c.tamberAppId);
    f("freeAds", c.freeAds);
    f("mediationSdkKey", c.mediationSdkKey);
    f("mediationBannerBottom", c.mediationBannerBottom);
    f("mediationBannerTop", c.mediationBannerTop);
    f("mediationInterstitial", c.mediationInterstitial);
    f("mediationRewarded", c.mediationRewarded);
    f("mediationAppOpen", c.mediationAppOpen);
    f("attributionAppToken", c.attributionAppToken);
    f("attributionEventShowInterstitial", c.attributionEventShowInterstitial);
    f("attributionEventShowRewarded", c.attributionEventShowRewarded);
    f("attributionEventCompleteRewarded", c.attributionEventCompleteRewarded);
    f("attributionEventTokenIAP", c.attributionEventTokenIAP);
    f("storeUrl", c.storeUrl);
}

}  // namespace

TamberConfig TamberConfig::defaults() {
    // freeAds and storeUrl have no build setting, so they keep their initial values: false and
    // empty.
    TamberConfig c;
    c.tamberAppId = HUEWORKS_TAMBER_APP_ID;
    c.mediationSdkKey = HUEWORKS_MEDIATION_SDK_KEY;
    c.mediationBannerBottom = HUEWORKS_MEDIATION_BANNER_BOTTOM;
    c.mediationBannerTop = HUEWORKS_MEDIATION_BANNER_TOP;
    c.mediationInterstitial = HUEWORKS_MEDIATION_INTERSTITIAL;
    c.mediationRewarded = HUEWORKS_MEDIATION_REWARDED;
    c.mediationAppOpen = HUEWORKS_MEDIATION_APP_OPEN;
    c.attributionAppToken = HUEWORKS_ATTRIBUTION_APP_TOKEN;
    c.attributionEventShowInterstitial = HUEWORKS_ATTRIBUTION_EVENT_SHOW_INTERSTITIAL;
    c.attributionEventShowRewarded = HUEWORKS_ATTRIBUTION_EVENT_SHOW_REWARDED;
    c.attributionEventCompleteRewarded = HUEWORKS_ATTRIBUTION_EVENT_COMPLETE_REWARDED;
    c.attributionEventTokenIAP = HUEWORKS_ATTRIBUTION_EVENT_TOKEN_IAP;
    return c;
}

std::optional<TamberConfig> TamberConfig::fromMap(const std::map<std::string, std::string>& values,
                                                  std::string* error) {
    TamberConfig c = defaults();
    if (!assignFromText(c, values, error, [](auto& record, auto f) { forEachField(record, f); }))
        return std::nullopt;
    return c;
}

TamberConfig TamberConfig::parse(std::string_view text, std::string_view resourcePath) {
    TamberConfig current = defaults();
    std::map<std::string, std::string> pairs;
    std::size_t lineNumber = 0;
    for (std::string_view line : splitKeep(text, '\n')) {
        ++lineNumber;
        auto pieces = splitKeep(line, '=');
        // Blank lines and lines without "=" are passed over without a log line. A value cannot
        // itself contain "=", since that makes a third piece.
        if (pieces.size() != 2) continue;  // no "=", or more than one
        std::string key(trimBlank(pieces[0]));
        std::string value(trimBlank(pieces[1]));
        // emplace leaves an existing key alone and reports false. With the lines tamberAppId=7,
        // storeUrl=a, tamberAppId=8, reading stops at the third and the result keeps 7 and "a".
        // Keys that name no field count as repeats too.
        if (!pairs.emplace(key, value).second) {
            engine::Log::error("TamberConfig: {} line {}: key '{}' is repeated; reading stops here",
                               resourcePath, lineNumber, key);
            break;
        }
        std::string error;
        // Converts all pairs so far again from the defaults instead of patching current, so a bad
        // value on this line cannot leave a half-changed record behind.
        auto next = fromMap(pairs, &error);
        if (!next) {
            engine::Log::error("TamberConfig: {} line {}: {}; reading stops here", resourcePath, lineNumber,
                               error);
            break;
        }
        current = std::move(*next);
    }
    return current;
}

const TamberConfig& TamberConfig::CONFIG() {
    if (!engine::Engine::hasCurrent()) {
        // Built once on first use, because without an engine there is no SdkState to hold a
        // record.
        static const TamberConfig fallback = defaults();
        return fallback;
    }
    return SdkState::get().config();
}

void TamberConfig::setCONFIG(TamberConfig config) {
    SdkState::get().setConfig(std::move(config));
}

void TamberConfig::RuntimeInit() {
    RuntimeInitFrom(kResourcePath);
}

bool TamberConfig::RuntimeInitFrom(const std::string& resourcePath) {
    const std::optional<std::string> text = loadResourceText(resourcePath);
    // Returns before setCONFIG, so a missing or empty resource leaves the current record in place.
    // Text holding only blank lines is not empty: it parses to the defaults and replaces the
    // record.
    if (!text || text->empty()) return false;
    setCONFIG(parse(*text, resourcePath));
    return true;
}

// The argument is the text itself, not a path; RuntimeInitFrom takes a path. Errors in the text
// are logged under kResourcePath.
void TamberConfig::RuntimeInit(const std::optional<std::string>& resourceText) {
    if (!resourceText || resourceText->empty()) return;
    setCONFIG(parse(*resourceText));
}

nlohmann::json TamberConfig::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    forEachField(*this, [&](const char* name, const auto& field) { out[name] = field; });
    return out;
}

}  // namespace Tamber
