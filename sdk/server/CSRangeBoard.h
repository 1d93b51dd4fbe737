/*
 * Request record for a leaderboard query by score, with its event name and the field list that
 * gives its wire form.
 */
#pragma once
// Asks for the entries whose scores lie in a range. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSRangeBoard {
    static constexpr Tamber::EventIO eventIO{Events::RANGE_BOARD};

    std::int32_t leaderBoardId = 0;
    // Each bound has its own inclusive flag. Both flags start false, so a caller that wants scores
    // equal to a bound must set them.
    double startScore = 0;
    bool startScoreInclusive = false;
    double endScore = 0;
    bool endScoreInclusive = false;
    std::int32_t offset = 0;
    std::int32_t count = 0;
    // Absent until set, which is a different state from an empty list.
    std::optional<std::vector<std::string>> properties;

    // Pairs each wire name with its member. A new member has to be listed here too, at its place
    // in the wire order.
    static constexpr auto fields() {
        return std::make_tuple(field("leaderBoardId", &CSRangeBoard::leaderBoardId),
                               field("startScore", &CSRangeBoard::startScore),
                               field("startScoreInclusive", &CSRangeBoard::startScoreInclusive),
                               field("endScore", &CSRangeBoard::endScore),
                               field("endScoreInclusive", &CSRangeBoard::endScoreInclusive),
                               field("offset", &CSRangeBoard::offset), field("count", &CSRangeBoard::count),
                               field("properties", &CSRangeBoard::properties));
    }
};

}  // namespace com::tamber::sdk::message
