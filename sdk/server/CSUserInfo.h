#pragma once
// Asks for a user's record. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSUserInfo {
    static constexpr Tamber::EventIO eventIO{Events::USER_INFO};

    std::optional<std::string> userId;  // absent means the player
    std::optional<std::vector<std::string>> properties;

    static constexpr auto fields() {
        return std::make_tuple(field("userId", &CSUserInfo::userId),
                               field("properties", &CSUserInfo::properties));
    }
};

}  // namespace com::tamber::sdk::message
