#pragma once
// Play time and actions, sent when the app goes to the background. Members in this order on the wire.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/server/EventIO.h"
#include "sdk/server/Events.h"
#include "sdk/server/RecordJson.h"

namespace com::tamber::sdk::message {

struct CSGameSession {
    static constexpr Tamber::EventIO eventIO{Events::GAME_SESSION};

    float sessionTime = 0;  // seconds
    std::int32_t launchCount = 0;
    std::optional<std::string> sessionId;  // from the last "game_session" reply
    std::optional<std::vector<std::int32_t>> actions;

    static constexpr auto fields() {
        return std::make_tuple(field("sessionTime", &CSGameSession::sessionTime),
                               field("launchCount", &CSGameSession::launchCount),
                               field("sessionId", &CSGameSession::sessionId),
                               field("actions", &CSGameSession::actions));
    }
};

}  // namespace com::tamber::sdk::message
