#pragma once
// Deployment values of the SDK layer (ad mediation key and ad units, attribution tokens, the
// session-server app id, the free-ads switch). Built-in defaults come from the build settings;
// the packaged resource "TamberSdk/tamber-service" (key=value lines) overlays them at start-up.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Tamber {

class TamberConfig {
public:
    // The deployment resource start-up reads.
    static constexpr const char* kResourcePath = "TamberSdk/tamber-service";

    std::int32_t tamberAppId = 0;
    bool freeAds = false;
    std::string mediationSdkKey;
    std::string mediationBannerBottom;
    std::string mediationBannerTop;
    std::string mediationInterstitial;
    std::string mediationRewarded;
    std::string mediationAppOpen;
    std::string attributionAppToken;
    std::string attributionEventShowInterstitial;
    std::string attributionEventShowRewarded;
    std::string attributionEventCompleteRewarded;
    std::string attributionEventTokenIAP;
    // The app's page in the store, opened by the update popup.
    std::string storeUrl;

    // The record with the built-in defaults of this build.
    static TamberConfig defaults();
    // Defaults overlaid with every entry that names a field; nullopt (and *error) when a value
    // does not convert to its field's type. Unknown keys are ignored.
    static std::optional<TamberConfig> fromMap(const std::map<std::string, std::string>& values,
                                               std::string* error);
    // Reads resource text line by line as start-up does; a repeated key or a bad value ends the
    // reading with a log line (naming resourcePath), keeping the record of the lines before it.
    static TamberConfig parse(std::string_view text, std::string_view resourcePath = kResourcePath);

    // The current record of the running engine (the defaults when none runs).
    static const TamberConfig& CONFIG();
    static void setCONFIG(TamberConfig config);
    // Before the first scene: reads the packaged resource into CONFIG (absent or empty: defaults).
    static void RuntimeInit();
    // The same from another packaged resource (an edition of the program ships its own deployment);
    // false when there is no such resource or it is empty.
    static bool RuntimeInitFrom(const std::string& resourcePath);
    // The same from given text (nullopt: no resource).
    static void RuntimeInit(const std::optional<std::string>& resourceText);

    nlohmann::json toJson() const;
};

}  // namespace Tamber
