#pragma once
// Remotely tuned values with built-in defaults. Readers read CONFIG() each time they need a value;
// a load from the remote service replaces the whole record on the main thread.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Tamber {

class RemoteConfig {
public:
    std::string appVersion;
    float timeStartToShowInterstitial = 30;
    float timeBetweenShowInterstitial = 30;
    float timeStartToShowBanner = 0;
    float timeStartToShowAppOpen = 60;
    std::string announcementContent;
    float timeShowInterInGameTouch = 20;
    bool enableShowInterInGame = true;
    bool enableShowInterHome = true;
    std::string libraryCategory;
    float percentShowClaimTool = 40;
    float helpingHandTime = 10;

    // Defaults overlaid with every key that names a field; nullopt (and *error) when a value does
    // not convert. Keys that name no field are ignored.
    static std::optional<RemoteConfig> fromMap(const std::map<std::string, std::string>& values,
                                               std::string* error);
    nlohmann::json toJson() const;

    // The current record of the running engine (the defaults when none runs).
    static const RemoteConfig& CONFIG();
    static void setCONFIG(RemoteConfig config);
};

}  // namespace Tamber
