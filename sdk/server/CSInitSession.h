#pragma once
// The client's announcement when it connects or reconnects. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSInitSession {
    static constexpr Tamber::EventIO eventIO{Events::INIT_SESSION};

    std::optional<std::string> accessToken;  // from the last "init_session" reply; absent on first run
    std::int32_t platform = 4;
    std::int32_t version = 0;             // version code (ServerLogger::GetAppVersion)
    std::optional<std::string> timeZone;  // standard name of the device's time zone
    std::optional<std::string> advertId;  // the attribution service's device id
    std::int32_t remoteConfigId = 0;
    std::int32_t launchCount = 0;  // runs of the app so far, this one included
    std::optional<std::string> packageName;
    std::int32_t appId = 0;
    std::optional<std::vector<std::string>> properties;  // user properties wanted in the reply

    static constexpr auto fields() {
        return std::make_tuple(
            field("accessToken", &CSInitSession::accessToken), field("platform", &CSInitSession::platform),
            field("version", &CSInitSession::version), field("timeZone", &CSInitSession::timeZone),
            field("advertId", &CSInitSession::advertId),
            field("remoteConfigId", &CSInitSession::remoteConfigId),
            field("launchCount", &CSInitSession::launchCount),
            field("packageName", &CSInitSession::packageName), field("appId", &CSInitSession::appId),
            field("properties", &CSInitSession::properties));
    }
};

}  // namespace com::tamber::sdk::message
