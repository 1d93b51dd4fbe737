#pragma once
// Entries whose scores lie in the asked range. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"
#include "sdk/server/UserInfo.h"

namespace com::tamber::sdk::message {

struct SCRangeBoard {
    static constexpr Tamber::EventIO eventIO{Events::RANGE_BOARD};

    std::optional<std::vector<UserInfo>> userInfos;
    std::int32_t leaderBoardId = 0;
    std::int32_t offset = 0;
    std::int32_t count = 0;

    static constexpr auto fields() {
        return std::make_tuple(field("userInfos", &SCRangeBoard::userInfos),
                               field("leaderBoardId", &SCRangeBoard::leaderBoardId),
                               field("offset", &SCRangeBoard::offset), field("count", &SCRangeBoard::count));
    }
};

}  // namespace com::tamber::sdk::message
