/*
 * Carries a rank notice as two optional neighbours, each with a from/to pair of ranks, plus the
 * board it belongs to. ServerLogger passes it to the OnRankNotify listeners.
 */
#pragma once
// The server's notice of the players around the player's rank. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCRankNotify {
    static constexpr Tamber::EventIO eventIO{Events::RANK_NOTIFY};

    std::int64_t rankBelowFrom = 0;
    std::int64_t rankBelowTo = 0;
    // Either neighbour may be missing or null on the wire; check it before use.
    std::optional<UserInfo> below;
    std::optional<UserInfo> above;
    std::int64_t rankAboveFrom = 0;
    std::int64_t rankAboveTo = 0;
    std::int32_t leaderBoardId = 0;

    // A number the server leaves out stays 0, so a reader cannot tell it from a sent 0.
    static constexpr auto fields() {
        return std::make_tuple(field("rankBelowFrom", &SCRankNotify::rankBelowFrom),
                               field("rankBelowTo", &SCRankNotify::rankBelowTo),
                               field("below", &SCRankNotify::below), field("above", &SCRankNotify::above),
                               field("rankAboveFrom", &SCRankNotify::rankAboveFrom),
                               field("rankAboveTo", &SCRankNotify::rankAboveTo),
                               field("leaderBoardId", &SCRankNotify::leaderBoardId));
    }
};

}  // namespace com::tamber::sdk::message
