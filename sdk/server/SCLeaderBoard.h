/*
 * Carries one leaderboard reply: fields() drives its JSON reading and writing, and ServerLogger
 * passes the finished record to the OnLeaderBoard listeners.
 */
#pragma once
// Leaderboard entries. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCLeaderBoard {
    static constexpr Tamber::EventIO eventIO{Events::LEADER_BOARD};

    // A missing or null list reads as nullopt, while an empty array gives a present but empty
    // vector.
    std::optional<std::vector<UserInfo>> userInfos;
    std::int32_t leaderBoardId = 0;

    static constexpr auto fields() {
        return std::make_tuple(field("userInfos", &SCLeaderBoard::userInfos),
                               field("leaderBoardId", &SCLeaderBoard::leaderBoardId));
    }
};

}  // namespace com::tamber::sdk::message
