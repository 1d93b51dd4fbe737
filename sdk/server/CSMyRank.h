#pragma once
// Asks for the player's entry with neighbours above and below. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSMyRank {
    static constexpr Tamber::EventIO eventIO{Events::MY_RANK};

    std::int32_t leaderBoardId = 0;
    std::int32_t above = 0;  // entries wanted above the player
    std::int32_t below = 0;  // entries wanted below
    std::optional<std::vector<std::string>> properties;

    static constexpr auto fields() {
        return std::make_tuple(field("leaderBoardId", &CSMyRank::leaderBoardId),
                               field("above", &CSMyRank::above), field("below", &CSMyRank::below),
                               field("properties", &CSMyRank::properties));
    }
};

}  // namespace com::tamber::sdk::message
