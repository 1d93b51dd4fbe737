#pragma once
// The player's entry and its neighbours. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCMyRank {
    static constexpr Tamber::EventIO eventIO{Events::MY_RANK};

    std::optional<std::vector<UserInfo>> userInfos;
    std::int32_t leaderBoardId = 0;

    static constexpr auto fields() {
        return std::make_tuple(field("userInfos", &SCMyRank::userInfos),
                               field("leaderBoardId", &SCMyRank::leaderBoardId));
    }
};

}  // namespace com::tamber::sdk::message
