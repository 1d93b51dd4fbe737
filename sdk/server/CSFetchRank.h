#pragma once
// Asks for a user's rank on a leaderboard. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSFetchRank {
    static constexpr Tamber::EventIO eventIO{Events::FETCH_RANK};

    std::int32_t leaderBoardId = 0;
    std::optional<std::string> userId;

    static constexpr auto fields() {
        return std::make_tuple(field("leaderBoardId", &CSFetchRank::leaderBoardId),
                               field("userId", &CSFetchRank::userId));
    }
};

}  // namespace com::tamber::sdk::message
