#pragma once
// The server's notice of a changed rank. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct SCUpdateRank {
    static constexpr Tamber::EventIO eventIO{Events::UPDATE_RANK};

    std::optional<std::string> id;
    std::int64_t rank = 0;
    std::int64_t total = 0;
    std::int32_t leaderBoardId = 0;

    static constexpr auto fields() {
        return std::make_tuple(field("id", &SCUpdateRank::id), field("rank", &SCUpdateRank::rank),
                               field("total", &SCUpdateRank::total),
                               field("leaderBoardId", &SCUpdateRank::leaderBoardId));
    }
};

}  // namespace com::tamber::sdk::message
