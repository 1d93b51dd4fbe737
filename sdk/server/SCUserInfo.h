/*
 * Carries the reply to a user lookup, which ServerLogger passes to the OnUserInfo listeners.
 */
#pragma once
// A user's record. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCUserInfo {
    static constexpr Tamber::EventIO eventIO{Events::USER_INFO};

    // A missing member and a null both read as nullopt, so listeners cannot tell them apart.
    std::optional<UserInfo> userInfo;
    std::optional<std::string> userId;

    static constexpr auto fields() {
        return std::make_tuple(field("userInfo", &SCUserInfo::userInfo),
                               field("userId", &SCUserInfo::userId));
    }
};

}  // namespace com::tamber::sdk::message
