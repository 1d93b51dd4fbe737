#pragma once
// Asks for the entries from..to of a leaderboard. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSLeaderBoard {
    static constexpr Tamber::EventIO eventIO{Events::LEADER_BOARD};

    std::int32_t leaderBoardId = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::optional<std::vector<std::string>> properties;

    static constexpr auto fields() {
        return std::make_tuple(field("leaderBoardId", &CSLeaderBoard::leaderBoardId),
                               field("from", &CSLeaderBoard::from), field("to", &CSLeaderBoard::to),
                               field("properties", &CSLeaderBoard::properties));
    }
};

}  // namespace com::tamber::sdk::message
