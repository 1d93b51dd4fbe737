/*
 * Builds the tuning record from text pairs, turns it into JSON and gives access to the current
 * one. A single field table drives both conversions, so the names read and the names written stay
 * the same. The current record lives in SdkState, one per engine.
 */
#include "sdk/RemoteConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "sdk/SdkState.h"
#include "sdk/TextConvert.h"

namespace Tamber {

namespace {

// C is deduced so the table serves a mutable record in fromMap and a const one in toJson. A field
// missing here is neither read nor written.
template <typename C, typename F>
void forEachField(C& c, F&& f) {
    f("appVersion", c.appVersion);
    f("timeStartToShowInterstitial", c.timeStartToShowInterstitial);
    f("timeBetweenShowInterstitial", c.timeBetweenShowInterstitial);
    f("timeStartToShowBanner", c.timeStartToShowBanner);
    f("timeStartToShowAppOpen", c.timeStartToShowAppOpen);
    f("announcementContent", c.announcementContent);
    f("timeShowInterInGameTouch", c.timeShowInterInGameTouch);
    f("enableShowInterInGame", c.enableShowInterInGame);
    f("enableShowInterHome", c.enableShowInterHome);
    f("libraryCategory", c.libraryCategory);
    f("percentShowClaimTool", c.percentShowClaimTool);
    f("helpingHandTime", c.helpingHandTime);
}

}  // namespace

std::optional<RemoteConfig> RemoteConfig::fromMap(const std::map<std::string, std::string>& values,
                                                  std::string* error) {
    // Starts from the member initialisers, so a map without "helpingHandTime" leaves it at 10.
    RemoteConfig c;
    if (!assignFromText(c, values, error, [](auto& record, auto f) { forEachField(record, f); }))
        return std::nullopt;
    return c;
}

nlohmann::json RemoteConfig::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    forEachField(*this, [&](const char* name, const auto& field) { out[name] = field; });
    return out;
}

const RemoteConfig& RemoteConfig::CONFIG() {
    if (!engine::Engine::hasCurrent()) {
        static const RemoteConfig fallback;
        return fallback;
    }
    return SdkState::get().remote();
}

// Needs a running engine, whose SdkState stores the record.
void RemoteConfig::setCONFIG(RemoteConfig config) {
    SdkState::get().setRemote(std::move(config));
}

}  // namespace Tamber
