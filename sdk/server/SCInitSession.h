#pragma once
// The server's answer to "init_session". Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCInitSession {
    static constexpr Tamber::EventIO eventIO{Events::INIT_SESSION};

    std::optional<std::string> accessToken;  // a secret: log it only through maskSecret
    std::optional<UserInfo> userInfo;

    static constexpr auto fields() {
        return std::make_tuple(field("accessToken", &SCInitSession::accessToken),
                               field("userInfo", &SCInitSession::userInfo));
    }
};

}  // namespace com::tamber::sdk::message
